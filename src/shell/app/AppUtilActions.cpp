// Guarded and delayed actions of the application utilities.
#include <chrono>

#include "platform/Loop.h"
#include "shell/theme/AlertHelper.h"
#include "shell/app/AppUtil.h"

namespace QuarnLib {

void AppUtil::SafeInvoke(const std::function<void()>& action) {
  if (!action) return;
  try {
    action();
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

void AppUtil::RunOnMainThread(std::function<void()> action) {
  if (!action) return;
  // On the main thread the action has finished when this returns, and its exceptions reach the
  // caller. From another thread it has only been queued by then.
  if (Platform::Loop::IsMainThread())
    action();
  else
    Platform::Loop::Main().Post(std::move(action));
}

Platform::Task<void> AppUtil::RunAfterDelay(int64_t milliseconds, std::function<void()> action) {
  Platform::TaskSource<void> source;
  // The lambda completes the source on both paths, because an exception let through here would
  // leave the caller's task without an outcome. An empty action still completes the task
  // successfully, after the delay.
  Platform::Loop::Main().PostDelayed(std::chrono::milliseconds(milliseconds), [source, action = std::move(action)]() mutable {
    try {
      if (action) action();
      source.Complete(Platform::Outcome<void>::Success({}));
    } catch (...) {
      std::exception_ptr failure = std::current_exception();
      // Nothing shows it; the log keeps it.
      AlertHelper::LogException(failure);
      source.Complete(Platform::Outcome<void>::Failure(failure));
    }
  });
  return source.GetTask();
}

}  // namespace QuarnLib

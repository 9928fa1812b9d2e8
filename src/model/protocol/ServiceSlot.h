// A replaceable process-wide service (the HTTP transport, the alert
// presenter, the settings source): read from any thread, replaced at
// start-up or in test set-up; null restores the default.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace QuarnLib {

template <class T>
class ServiceSlot {
 public:
  explicit ServiceSlot(std::function<std::shared_ptr<T>()> makeDefault)
      : makeDefault_(std::move(makeDefault)), current_(makeDefault_()) {}

  std::shared_ptr<T> Get() const {
    std::lock_guard lock(mutex_);
    return current_;
  }
  void Set(std::shared_ptr<T> service) {
    auto next = service ? std::move(service) : makeDefault_();
    std::lock_guard lock(mutex_);
    current_.swap(next);
  }

 private:
  std::function<std::shared_ptr<T>()> makeDefault_;
  mutable std::mutex mutex_;
  std::shared_ptr<T> current_;
};

}  // namespace QuarnLib

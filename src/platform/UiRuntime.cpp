/*
 * Adds transitions, layout and queued presentations to the main loop's turn, and shows the queued
 * presentations.
 */
#include "platform/UiRuntime.h"

#include "platform/Application.h"
#include "platform/LayoutEngine.h"
#include "platform/Loop.h"
#include "platform/Transitions.h"
#include "platform/Window.h"

namespace Platform {

namespace {
constexpr const char* TransitionsPhase = "ui-transitions";
}

void UiRuntime::EnsureInstalled() {
  auto& loop = Loop::Main();
  // One name stands for all three phases, since they are added together; repeated calls then add
  // nothing.
  if (loop.HasTurnPhase(TransitionsPhase)) return;
  loop.AddTurnPhase(10, TransitionsPhase, [] { Transitions::Flush(); });
  loop.AddTurnPhase(20, "ui-layout", [] { LayoutEngine::LayoutAllWindows(); });
  loop.AddTurnPhase(30, "ui-presentations", [] { ShowQueuedPresentations(); });
}

void UiRuntime::ShowQueuedPresentations() {
  bool shown = false;
  // The call comes before ||, so every window is asked even after one has shown something.
  for (const auto& window : Application::Shared().Windows()) shown = window->ShowNextQueuedPresentation() || shown;
  if (!shown) return;
  // The earlier phases have already run this turn, so their work is repeated for what was just
  // shown.
  Transitions::Flush();
  LayoutEngine::LayoutAllWindows();
}

}  // namespace Platform

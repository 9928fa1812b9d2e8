// Gesture recognisers: the tap recogniser of one tap. The touch routing
// gives a tap to the first view, walking up from the hit view, that has an
// enabled recogniser (unless a control comes first).
#pragma once

#include <functional>
#include <memory>

#include "platform/Object.h"

namespace Platform {

class View;

class GestureRecognizer : public Object {
 public:
  using Action = std::function<void(GestureRecognizer&)>;

  explicit GestureRecognizer(Action action) : action_(std::move(action)) {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  std::shared_ptr<Platform::View> View() const { return view_.lock(); }

  // The recognised gesture: runs the action.
  void Fire();

  void Dispose();
  bool IsDisposed() const { return disposed_; }

  // Platform internals: set by View::AddGestureRecognizer.
  void AttachTo(const std::shared_ptr<Platform::View>& view) { view_ = view; }

 private:
  Action action_;
  bool enabled_ = true;
  bool disposed_ = false;
  std::weak_ptr<Platform::View> view_;
};

class TapGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;
  int NumberOfTapsRequired() const { return taps_; }
  void SetNumberOfTapsRequired(int taps) { taps_ = taps; }

 private:
  int taps_ = 1;
};

}  // namespace Platform

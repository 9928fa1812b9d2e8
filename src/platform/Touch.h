// Touches and the events that carry them. The platform hit-tests once per
// touch sequence, at touch-began, and sends the rest of the sequence to the
// same view.
#pragma once

#include <memory>
#include <vector>

#include "platform/Geometry.h"
#include "platform/UiConstants.h"

namespace Platform {

class View;
class Window;

class Touch {
 public:
  Touch(std::shared_ptr<Platform::Window> window, Point windowLocation, std::shared_ptr<Platform::View> view);

  // The location in `view`'s coordinates (window coordinates for null).
  Point LocationIn(const Platform::View* view) const;
  Point WindowLocation() const { return location_; }
  void MoveTo(Point windowLocation) { location_ = windowLocation; }
  // The view the sequence was delivered to (the hit view).
  std::shared_ptr<Platform::View> View() const { return view_.lock(); }
  std::shared_ptr<Platform::Window> Window() const { return window_.lock(); }

 private:
  std::weak_ptr<Platform::Window> window_;
  Point location_;
  std::weak_ptr<Platform::View> view_;
};

using TouchSet = std::vector<std::shared_ptr<Touch>>;

class Event {
 public:
  explicit Event(EventType type = EventType::Touches, TouchSet touches = {}) : type_(type), touches_(std::move(touches)) {}
  EventType Type() const { return type_; }
  const TouchSet& Touches() const { return touches_; }

 private:
  EventType type_;
  TouchSet touches_;
};

}  // namespace Platform

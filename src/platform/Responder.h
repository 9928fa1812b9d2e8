// The responder chain: views, view controllers, windows and the application.
// Touches a view does not handle travel up the chain.
#pragma once

#include <memory>

#include "platform/Object.h"
#include "platform/Touch.h"

namespace Platform {

class Responder : public Object {
 public:
  // A view's owning controller when it is that controller's root view, else
  // its superview; after a controller comes its view's superview, then the
  // window, then the application.
  virtual std::shared_ptr<Responder> NextResponder() const { return nullptr; }

  // The defaults forward to the next responder.
  virtual void TouchesBegan(const TouchSet& touches, const Event& event);
  virtual void TouchesMoved(const TouchSet& touches, const Event& event);
  virtual void TouchesEnded(const TouchSet& touches, const Event& event);
  virtual void TouchesCancelled(const TouchSet& touches, const Event& event);
};

}  // namespace Platform

// The common base of the popup menus: ties a menu to the screen it belongs
// to (held weakly) and closes it.
#pragma once

#include <memory>

#include "platform/Object.h"

namespace Platform {
class ViewController;
}

namespace QuarnLib {

class MenuOwner : public Platform::Object {
 public:
  explicit MenuOwner(const std::shared_ptr<Platform::ViewController>& owner) : owner_(owner) {}

  // The screen, or null when it is gone.
  std::shared_ptr<Platform::ViewController> Owner() const { return owner_.lock(); }
  virtual void Dismiss() = 0;

 private:
  std::weak_ptr<Platform::ViewController> owner_;
};

}  // namespace QuarnLib

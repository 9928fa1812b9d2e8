// The base of the detail (form) screens, as far as the grid screens use it:
// made for an owner screen, handed the item it shows, and asking for a size
// when it is shown in a popup. The forms themselves build on it.
#pragma once

#include <memory>

#include "platform/Object.h"
#include "shell/OrientationScreenController.h"

namespace QuarnLib {

class BaseScreenController;

class DetailScreenController : public OrientationScreenController {
 public:
  explicit DetailScreenController(const std::shared_ptr<BaseScreenController>& owner, std::string nibName = {});

  // The screen that opened the form; null once it is gone.
  std::shared_ptr<BaseScreenController> Owner() const { return owner_.lock(); }
  // The item the form shows and edits.
  const std::shared_ptr<Platform::Object>& Item() const { return item_; }
  virtual void SetItem(const std::shared_ptr<Platform::Object>& item) { item_ = item; }

 private:
  std::weak_ptr<BaseScreenController> owner_;
  std::shared_ptr<Platform::Object> item_;
};

}  // namespace QuarnLib

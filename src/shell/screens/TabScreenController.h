// The base of the screens a tab host shows in its tabs: a list screen that
// knows its host (weakly). Concrete tab screens have a parameterless
// constructor; the host creates them by their registered name.
#pragma once

#include <memory>
#include <string>

#include "shell/screens/BaseScreenController.h"

namespace QuarnLib {

class MultiTabScreenController;

class TabScreenController : public BaseScreenController {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_Screen_TabScreenController";

  TabScreenController() = default;
  explicit TabScreenController(std::string nibName) : BaseScreenController(std::move(nibName)) {}

  // The host, or null when it is gone.
  std::shared_ptr<MultiTabScreenController> Owner() const { return owner_.lock(); }
  void SetOwner(const std::shared_ptr<MultiTabScreenController>& host) { owner_ = host; }

 private:
  std::weak_ptr<MultiTabScreenController> owner_;
};

}  // namespace QuarnLib

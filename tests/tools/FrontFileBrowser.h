// The file browser level in front: on top of the navigation stack (a
// phone), or on top of the popup's own stack over it (a pad).
#pragma once

#include <memory>

#include "platform/NavigationController.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/screens/PopupScreenController.h"
#include "tools/files/FileBrowserScreenController.h"

namespace QuarnTest {

inline std::shared_ptr<QuarnLib::FileBrowserScreenController> FrontFileBrowser(
    const std::shared_ptr<QuarnLib::BaseScreenController>& top) {
  if (auto browser = std::dynamic_pointer_cast<QuarnLib::FileBrowserScreenController>(top)) return browser;
  auto popup = top ? top->OpenPopup() : nullptr;
  auto navigation = popup ? std::dynamic_pointer_cast<Platform::NavigationController>(popup->Content()) : nullptr;
  return navigation ? std::dynamic_pointer_cast<QuarnLib::FileBrowserScreenController>(navigation->TopViewController())
                    : nullptr;
}

}  // namespace QuarnTest

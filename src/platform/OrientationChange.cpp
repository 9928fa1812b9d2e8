/*
 * Applies a new device orientation and, when the frontmost controller allows it, turns the
 * interface to match. Device and interface orientation are separate states, so a refused turn
 * still leaves the device changed. The controllers are gathered once and share one coordinator,
 * which collects their blocks before the layout pass and runs them after it.
 */
#include "platform/OrientationChange.h"

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Keyboard.h"
#include "platform/LayoutEngine.h"
#include "platform/Loop.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/TransitionCoordinator.h"
#include "platform/Transitions.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

namespace Platform {

// Each upright orientation gets its own bit, 1 shifted by its enum value, so a value of 2 gives 4;
// zero tells Perform to leave the interface alone.
int OrientationChange::MaskBit(DeviceOrientation orientation) {
  switch (orientation) {
    case DeviceOrientation::Portrait:
    case DeviceOrientation::PortraitUpsideDown:
    case DeviceOrientation::LandscapeLeft:
    case DeviceOrientation::LandscapeRight:
      return 1 << static_cast<int>(orientation);
    default:
      return 0;
  }
}

void OrientationChange::Perform(DeviceOrientation orientation) {
  Loop::AssertMain();
  auto& app = Application::Shared();
  auto& device = Device::Current();
  // Compared before SetOrientation overwrites the old value; the notification at the end depends
  // on it.
  bool deviceChanged = device.Orientation() != orientation;
  device.SetOrientation(orientation);
  int bit = MaskBit(orientation);
  if (bit != 0 && orientation != app.InterfaceOrientation()) {
    auto key = app.KeyWindow();
    std::shared_ptr<ViewController> top = key ? key->TopPresented() : nullptr;
    if (!top && key) top = key->RootViewController();
    // Without any controller to ask, the turn is allowed.
    bool supported = !top || ((top->SupportedInterfaceOrientations() & bit) != 0 && top->ShouldAutorotate());
    if (supported) {
      Transitions::Begin();
      app.SetInterfaceOrientation(orientation);
      Rect bounds = Screen::Main().Bounds();
      // Shared pointers keep these controllers alive through both rounds of calls, even if a
      // callback dismisses one.
      std::vector<std::shared_ptr<ViewController>> controllers;
      for (const auto& window : app.Windows()) {
        if (window == app.KeyboardWindow()) continue;
        window->SetFrame(bounds);
        if (auto root = window->RootViewController()) controllers.push_back(root);
        for (const auto& presented : window->PresentedControllers()) controllers.push_back(presented);
      }
      auto coordinator = std::make_shared<TransitionCoordinator>();
      for (const auto& c : controllers) c->ViewWillTransitionToSize(bounds.Size, coordinator);
      LayoutEngine::LayoutAllWindows();
      coordinator->RunAlongside();
      for (const auto& c : controllers) c->WillAnimateRotation(orientation, 0);
      coordinator->RunCompletion();
      Keyboard::OrientationChanged();
    }
  }
  // Independent of the interface turn: going from face up to portrait while the interface is
  // already portrait skips the block above but still posts.
  if (deviceChanged && device.IsGeneratingDeviceOrientationNotifications())
    NotificationCenter::Default().Post(NotificationNames::DeviceOrientationDidChange);
}

}  // namespace Platform

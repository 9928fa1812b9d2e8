/*
 * Registers a factory for the application delegate under the name "AppDelegate". Once launching
 * has finished, that delegate builds a window the size of the main screen, puts a navigation
 * controller with one titled text screen in it and shows it.
 */
#include "PlaceholderApplication.h"

#include "platform/ApplicationDelegate.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"

namespace QuarnApp {

namespace {

class PlaceholderScreen : public Platform::ViewController {
 public:
  void ViewDidLoad() override {
    SetTitle("Quarn");
    auto view = View();
    // The label starts 15 points in and is 30 narrower than the view, leaving 15 on the right: a
    // 320 wide view gives a 290 wide label.
    auto label = std::make_shared<Platform::Label>(Platform::Rect{15, 20, view->Bounds().Width() - 30, 44});
    label->SetText("The application shell is not built yet.");
    label->SetAutoresizingMask(Platform::Autoresizing::FlexibleWidth);
    view->AddSubview(label);
  }
};

class PlaceholderDelegate : public Platform::ApplicationDelegate {
 public:
  bool FinishedLaunching(Platform::Application&) override {
    auto window = std::make_shared<Platform::Window>(Platform::Screen::Main().Bounds());
    SetWindow(window);
    window->SetRootViewController(
        std::make_shared<Platform::NavigationController>(std::make_shared<PlaceholderScreen>()));
    window->MakeKeyAndVisible();
    return true;
  }
};

}  // namespace

void RegisterPlaceholderTypes(Platform::TypeRegistry& registry) {
  registry.Register<PlaceholderDelegate>("AppDelegate").WithFactory([] {
    return std::make_shared<PlaceholderDelegate>();
  });
}

}  // namespace QuarnApp

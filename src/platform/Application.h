// The shared application: the device profile in use, the delegate, the
// windows, the status bar and the launch. Main runs the loop for a person;
// Launch and Reset serve tests and the driver.
#pragma once

#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/DeviceProfile.h"
#include "platform/Responder.h"

namespace Platform {

class ApplicationDelegate;
class ViewController;
class Window;

struct LaunchOptions {
  // The registered type name of the application delegate.
  std::string DelegateName;
  // The sandbox root (Documents, Library, Outbox, tmp are made under it);
  // empty keeps the current root.
  std::string DataRoot;
};

class Application : public Responder {
 public:
  static Application& Shared();
  static std::shared_ptr<Application> SharedPointer();
  // The shared application when one exists (never creates one).
  static Application* Existing();

  // Creates the shared application and its delegate by registered name,
  // calls FinishedLaunching, then runs the loop on the real clock until
  // Quit. Returns the exit code.
  static int Main(const std::vector<std::string>& args, const std::string& principal, const std::string& delegateName);
  // Creates the application with `profile`, creates the delegate, runs the
  // launch turn (FinishedLaunching) and returns without looping.
  static void Launch(const DeviceProfile& profile, const LaunchOptions& options);
  // Tears everything down: windows, presentations, observers, timers and
  // queued work (a fresh loop on `clock`, virtual when null), first
  // responder, appearance record, registries of nibs stay.
  static void Reset(std::shared_ptr<Clock> clock = nullptr);
  // The end of the program: the application, its windows, controllers and
  // views go now, while the loop and every other part are still there; the
  // tear-down they post runs, and the work left on the loop is dropped.
  // Nothing of the application is left for the static destructors.
  static void Shutdown();

  const DeviceProfile& Profile() const { return profile_; }
  void SetProfile(const DeviceProfile& profile);
  const std::shared_ptr<ApplicationDelegate>& Delegate() const { return delegate_; }
  void SetDelegate(std::shared_ptr<ApplicationDelegate> delegate) { delegate_ = std::move(delegate); }

  // In creation order; the keyboard window comes last while it is shown.
  std::vector<std::shared_ptr<Window>> Windows() const;
  std::shared_ptr<Window> KeyWindow() const { return keyWindow_; }

  // The top visible controller's preference, unless SetStatusBarHidden
  // overrode it since the last re-read.
  bool StatusBarHidden() const { return statusBarHidden_; }
  void SetStatusBarHidden(bool hidden, bool animated);
  StatusBarStyle GetStatusBarStyle() const { return statusBarStyle_; }
  void SetStatusBarStyle(StatusBarStyle style, bool animated);
  // Re-reads PrefersStatusBarHidden of the top visible controller.
  void UpdateStatusBarAppearance();

  // Presents on the key window's root controller; before a key window
  // exists the controller waits for one (an alert is also written to the
  // diagnostic output).
  void PresentOnKeyWindow(std::shared_ptr<ViewController> controller, bool animated,
                          std::function<void()> completion = {});

  // Recorded, not opened: only http and https are accepted.
  bool OpenUrl(const std::string& url);
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

  DeviceOrientation InterfaceOrientation() const { return interfaceOrientation_; }

  // Sends WillTerminate to the delegate (once).
  void Terminate();
  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }

  // Platform internals ------------------------------------------------------
  void RegisterWindow(Window* window);
  void UnregisterWindow(Window* window);
  void SetKeyWindow(std::shared_ptr<Window> window);
  void SetKeyboardWindow(std::shared_ptr<Window> window) { keyboardWindow_ = std::move(window); }
  const std::shared_ptr<Window>& KeyboardWindow() const { return keyboardWindow_; }
  void SetInterfaceOrientation(DeviceOrientation orientation) { interfaceOrientation_ = orientation; }
  // Presentations asked for before a key window exists.
  struct PendingPresentation {
    std::shared_ptr<ViewController> Presented;
    bool Animated = false;
    std::function<void()> Completion;
  };
  void AddPendingPresentation(PendingPresentation pending);
  std::vector<PendingPresentation> TakePendingPresentations();

  ~Application() override;

 private:
  Application();
  static std::shared_ptr<Application>& Slot();
  void CreateDelegate(const std::string& delegateName);
  void RunLaunch();

  DeviceProfile profile_;
  std::shared_ptr<ApplicationDelegate> delegate_;
  std::vector<Window*> windows_;
  std::shared_ptr<Window> keyWindow_;
  std::shared_ptr<Window> keyboardWindow_;
  std::vector<PendingPresentation> pending_;
  bool statusBarHidden_ = false;
  StatusBarStyle statusBarStyle_ = StatusBarStyle::Default;
  DeviceOrientation interfaceOrientation_ = DeviceOrientation::Portrait;
  std::vector<std::string> openedUrls_;
  bool quitting_ = false;
  bool terminated_ = false;
};

}  // namespace Platform

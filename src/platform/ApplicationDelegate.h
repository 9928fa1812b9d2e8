// The application's delegate: created by its registered name at launch,
// told when launching finished and about the application's life after.
#pragma once

#include <memory>

#include "platform/Object.h"

namespace Platform {

class Application;
class Window;

class ApplicationDelegate : public Object {
 public:
  // The launch options are always none here.
  virtual bool FinishedLaunching(Application& application) {
    (void)application;
    return true;
  }
  virtual void WillResignActive(Application&) {}
  virtual void DidEnterBackground(Application&) {}
  virtual void WillEnterForeground(Application&) {}
  virtual void DidBecomeActive(Application&) {}
  virtual void WillTerminate(Application&) {}

  virtual std::shared_ptr<Platform::Window> Window() const { return window_; }
  virtual void SetWindow(std::shared_ptr<Platform::Window> window) { window_ = std::move(window); }

 private:
  std::shared_ptr<Platform::Window> window_;
};

}  // namespace Platform

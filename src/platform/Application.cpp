/*
 * Holds the one shared application and drives its life from launch to tear-down. Launch and Main
 * both prepare the key store and the UI runtime, create the delegate by name, and post RunLaunch
 * to the main loop; a failure there is stored and rethrown once the loop has returned. Windows
 * register themselves as raw pointers, while the key and keyboard windows are also held by shared
 * pointers. Reset and Shutdown empty the shared slot before the old application is destroyed, so
 * the order of their steps matters.
 */
#include "platform/Application.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "platform/AppearanceRecord.h"
#include "platform/ApplicationDelegate.h"
#include "platform/Bundle.h"
#include "platform/Device.h"
#include "platform/Errors.h"
#include "platform/graphics/ImageContext.h"
#include "platform/KeyedTexts.h"
#include "platform/KeyStore.h"
#include "platform/Keyboard.h"
#include "platform/Loop.h"
#include "platform/mail/MailComposer.h"
#include "platform/preview/PreviewController.h"
#include "platform/NotificationCenter.h"
#include "platform/Sandbox.h"
#include "platform/Transitions.h"
#include "platform/TypeRegistry.h"
#include "platform/UiRuntime.h"
#include "platform/Url.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

namespace Platform {

std::shared_ptr<Application>& Application::Slot() {
  static std::shared_ptr<Application> application;
  return application;
}

Application::Application() : profile_(DeviceProfile::Phone()) {}

Application::~Application() {
  // The windows go first, while the list they leave still exists.
  pending_.clear();
  // delegate_ is declared before windows_, so without this reset it, and a window it holds, would
  // be destroyed after the list.
  delegate_.reset();
  keyWindow_.reset();
  keyboardWindow_.reset();
}

Application& Application::Shared() { return *SharedPointer(); }

std::shared_ptr<Application> Application::SharedPointer() {
  auto& slot = Slot();
  // The constructor is private, so make_shared cannot reach it. Any call after the slot was
  // emptied creates a new application.
  if (!slot) slot.reset(new Application());
  return slot;
}

Application* Application::Existing() { return Slot().get(); }

void Application::SetProfile(const DeviceProfile& profile) {
  profile_ = profile;
  ImageContext::SetScreenScale(profile.Scale);
  KeyedTexts::SetCurrentLanguage(profile.Language);
  // The orientation is kept both here and in Device, so the two are set back together.
  interfaceOrientation_ = DeviceOrientation::Portrait;
  Device::Current().SetOrientation(DeviceOrientation::Portrait);
}

void Application::CreateDelegate(const std::string& delegateName) {
  auto object = TypeRegistry::App().Create(delegateName);
  delegate_ = std::dynamic_pointer_cast<ApplicationDelegate>(object);
  // The cast gives null for an object of another type, and the previous delegate has already been
  // replaced by then.
  if (!delegate_) throw InvalidCast(delegateName + " is not an application delegate");
}

namespace {

// The failure of the last launch turn. A launch that failed leaves nothing to
// show, so Launch and Main end with it instead of running on without a window.
std::exception_ptr& LaunchFailure() {
  static std::exception_ptr failure;
  return failure;
}

}  // namespace

void Application::RunLaunch() {
  // Cleared first so that a failure from an earlier launch is not reported for this one.
  LaunchFailure() = nullptr;
  try {
    if (delegate_) delegate_->FinishedLaunching(*this);
  } catch (...) {
    LaunchFailure() = std::current_exception();
  }
}

namespace {

// The device's key store (the keychain) lives in the sandbox: a file store
// under the sandbox root, made at launch unless a test set its own store.
void EnsureKeyStore() {
  static std::weak_ptr<KeyStore> made;
  auto current = KeyStore::CurrentOrNull();
  // A store that differs from the one made here was set by someone else and is kept. One made here
  // is replaced, so a second launch with another data root gets a store under that root.
  if (current && current != made.lock()) return;
  auto store = std::make_shared<FileKeyStore>(Sandbox::Root());
  made = store;
  KeyStore::SetCurrent(store);
}

}  // namespace

void Application::Launch(const DeviceProfile& profile, const LaunchOptions& options) {
  Loop::AssertMain();
  auto& app = Shared();
  app.SetProfile(profile);
  // The root must be set before EnsureKeyStore, which builds its file store from Sandbox::Root().
  if (!options.DataRoot.empty()) Sandbox::SetRoot(options.DataRoot);
  EnsureKeyStore();
  UiRuntime::EnsureInstalled();
  app.CreateDelegate(options.DelegateName);
  Loop::Main().Post([] { Shared().RunLaunch(); });
  Loop::Main().RunUntilIdle();
  // The exchange empties the stored failure, so it is thrown once and does not leak into a later
  // launch.
  if (auto failure = std::exchange(LaunchFailure(), nullptr)) std::rethrow_exception(failure);
}

int Application::Main(const std::vector<std::string>&, const std::string&, const std::string& delegateName) {
  auto& app = Shared();
  EnsureKeyStore();
  UiRuntime::EnsureInstalled();
  app.CreateDelegate(delegateName);
  Loop::Main().Post([] {
    Shared().RunLaunch();
    // Quitting ends the wait loop below, so a failed launch still passes through Terminate and
    // Shutdown before its exception leaves Main.
    if (LaunchFailure()) Shared().Quit();
  });
  while (!Shared().IsQuitting()) Loop::Main().WaitAndRun(std::chrono::milliseconds(100));
  // Terminate needs the delegate, which Shutdown releases.
  Shared().Terminate();
  Shutdown();
  if (auto failure = std::exchange(LaunchFailure(), nullptr)) std::rethrow_exception(failure);
  return 0;
}

void Application::Reset(std::shared_ptr<Clock> clock) {
  Transitions::Reset();
  NotificationCenter::Default().Reset();
  AppearanceRecord::Shared().Reset();
  Device::Current().Reset();
  Bundle::Main().Reset();
  KeyedTexts::SetCurrentLanguage("");
  Keyboard::Reset();
  MailComposer::ResetOutbox();
  PreviewController::ResetLast();
  // Windows, controllers and views go with the application; the fresh loop
  // drops timers and queued work (whose closures may hold more of them).
  auto old = std::move(Slot());
  // The move left the slot null, so while the old application is being destroyed Existing()
  // returns null. The loop is replaced only afterwards, which also drops what the destructors
  // posted.
  old.reset();
  Loop::ResetForTest(std::move(clock));
}

void Application::Shutdown() {
  auto& loop = Loop::Main();
  {
    auto old = std::move(Slot());
  }
  loop.RunUntilIdle();
  loop.Discard();
  // A posted step may have asked for the application again.
  Slot().reset();
  // Destroying that second application may post work again; it is dropped, not run.
  loop.Discard();
}

std::vector<std::shared_ptr<Window>> Application::Windows() const {
  std::vector<std::shared_ptr<Window>> list;
  for (Window* w : windows_) {
    // The keyboard window is skipped at its place in creation order and appended at the end, only
    // while it is shown.
    if (w == keyboardWindow_.get()) continue;
    list.push_back(std::static_pointer_cast<Window>(w->shared_from_this()));
  }
  if (keyboardWindow_ && !keyboardWindow_->IsDisposed() && !keyboardWindow_->Hidden()) list.push_back(keyboardWindow_);
  return list;
}

// The list does not own its windows, so a window must be unregistered before it dies, or Windows()
// would use a dangling pointer.
void Application::RegisterWindow(Window* window) { windows_.push_back(window); }

void Application::UnregisterWindow(Window* window) { std::erase(windows_, window); }

void Application::SetKeyWindow(std::shared_ptr<Window> window) { keyWindow_ = std::move(window); }

void Application::SetStatusBarHidden(bool hidden, bool) {
  Loop::AssertMain();
  // An unchanged state asks for no layout, which keeps repeated calls from
  // UpdateStatusBarAppearance cheap.
  if (statusBarHidden_ == hidden) return;
  statusBarHidden_ = hidden;
  for (const auto& window : Windows()) {
    window->SetNeedsLayout();
    if (auto root = window->RootViewController(); root && root->IsViewLoaded()) root->View()->SetNeedsLayout();
  }
}

void Application::SetStatusBarStyle(StatusBarStyle style, bool) {
  Loop::AssertMain();
  statusBarStyle_ = style;
}

void Application::UpdateStatusBarAppearance() {
  if (!keyWindow_) return;
  // A presented controller decides before the root; with neither, the current state stays.
  auto top = keyWindow_->TopPresented();
  if (!top) top = keyWindow_->RootViewController();
  if (!top) return;
  SetStatusBarHidden(top->PrefersStatusBarHidden(), false);
}

void Application::PresentOnKeyWindow(std::shared_ptr<ViewController> controller, bool animated,
                                     std::function<void()> completion) {
  Loop::AssertMain();
  // A key window without a root controller is treated like no key window.
  auto root = keyWindow_ ? keyWindow_->RootViewController() : nullptr;
  // A controller outside any window routes the request to the pending list.
  if (!root) root = std::make_shared<ViewController>();
  root->PresentViewController(std::move(controller), animated, std::move(completion));
}

bool Application::OpenUrl(const std::string& text) {
  Loop::AssertMain();
  try {
    auto url = Url::Parse(text);
    if (url.Scheme() != "http" && url.Scheme() != "https") return false;
  } catch (const UrlFormat&) {
    return false;
  }
  openedUrls_.push_back(text);
  return true;
}

void Application::Terminate() {
  if (terminated_) return;
  // Set before the delegate is called, so a Terminate from within WillTerminate returns at once.
  terminated_ = true;
  if (delegate_) delegate_->WillTerminate(*this);
}

void Application::AddPendingPresentation(PendingPresentation pending) { pending_.push_back(std::move(pending)); }

std::vector<Application::PendingPresentation> Application::TakePendingPresentations() {
  // The list is emptied before the caller works through the result, so a presentation queued
  // meanwhile lands in a fresh list.
  return std::exchange(pending_, {});
}

}  // namespace Platform

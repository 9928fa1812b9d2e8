/*
 * Shows one local file in the platform's preview and fits that preview to the app's look.
 * ShowPreview builds the controller around a path and pushes it; the platform then asks it for its
 * item, whose URL is derived from that path. Settings and theme are read from the running
 * application at each call, and a missing application leaves the platform's defaults.
 */
#include "tools/files/PreviewScreenController.h"

#include "model/store/AppSettings.h"
#include "platform/NavigationController.h"
#include "platform/Url.h"
#include "platform/View.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"
#include "tools/files/PreviewItem.h"

namespace QuarnLib {

std::string PreviewItem::ItemUrl() { return Platform::Url::FileUrl(Path).Text(); }

// Each call builds a new item from the current Path; no item is kept between calls.
std::shared_ptr<Platform::PreviewItem> PreviewScreenController::PreviewItemAt(int) {
  return std::make_shared<PreviewItem>(Path);
}

bool PreviewScreenController::ShouldOpenUrl(const std::string&, const std::shared_ptr<Platform::PreviewItem>&) {
  return true;
}

// Without an application or its settings the answer is false, so the status bar stays visible.
bool PreviewScreenController::PrefersStatusBarHidden() const {
  auto application = QuarnLibApplication::Current();
  return application && application->Settings && !application->Settings->ShowStatusBar;
}

void PreviewScreenController::ViewDidAppear(bool animated) {
  Platform::PreviewController::ViewDidAppear(animated);
  auto application = QuarnLibApplication::Current();
  if (application && application->Theme && IsViewLoaded()) View()->SetBackgroundColor(application->ThemeColor());
  if (auto navigation = NavigationController()) UIHelper::StyleNavigationBar(*navigation->NavigationBar());
}

// Throws when the presenter has no navigation stack, before anything is shown.
void PreviewScreenController::ShowPreview(const std::string& path, Platform::ViewController& presenter) {
  auto preview = std::make_shared<PreviewScreenController>(path);
  preview->ModalPresentationStyle = 0;
  preview->ModalTransitionStyle = 0;
  auto navigation = presenter.NavigationController();
  if (!navigation) throw Platform::InvalidOperation("A preview needs a navigation stack");
  navigation->PushViewController(preview, true);
}

}  // namespace QuarnLib

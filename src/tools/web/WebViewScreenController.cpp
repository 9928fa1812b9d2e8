/*
 * Shows a web page in a view of its own and connects it to the toolbar. AfterViewDidLoad creates
 * the web view, sets its three callbacks and loads Url, so Url must be set before the view loads.
 * The callbacks drive the busy indicator and, on success, the title. Toolbar codes arrive in
 * RunCommandHandler, which calls the matching method; until the web view exists, the page moves,
 * the reload and the system browser do nothing.
 */
#include "tools/web/WebViewScreenController.h"

#include "records/NodeDescriptor.h"
#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "platform/Url.h"
#include "platform/WebView.h"
#include "shell/app/AppUtil.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/CommandTable.h"
#include "shell/theme/AlertHelper.h"
#include "tools/ToolTexts.h"
#include "tools/mail/MailHelper.h"

namespace QuarnLib {

// The same six codes stand in HandlesCommand and RunCommandHandler, so a new action has to be
// added in all three places. The 16 is OpenCode, which is declared only further down.
const std::vector<int32_t> WebViewScreenController::Actions = {
    ActionCode::Back, ActionCode::Previous, ActionCode::Next, ActionCode::Refresh, ActionCode::Mail, 16};

namespace {
constexpr int32_t OpenCode = 16;
}

void WebViewScreenController::AfterViewDidLoad() {
  BaseScreenController::AfterViewDidLoad();
  WebView = std::make_shared<Platform::WebView>(View()->Bounds());
  WebView->SetAutoresizingMask(Platform::Autoresizing::FlexibleWidth | Platform::Autoresizing::FlexibleHeight);
  WebView->ScalesPageToFit = true;
  View()->AddSubview(WebView);
  // The screen owns the web view and the web view keeps the callbacks; a shared pointer in them
  // would form a cycle and keep both alive.
  std::weak_ptr<WebViewScreenController> weak = SelfAs<WebViewScreenController>();
  WebView->LoadStarted = [weak] {
    // The work is queued for the main thread, and the screen may be gone when it runs, so the
    // pointer is locked inside the inner call.
    AppUtil::RunOnMainThread([weak] {
      if (auto self = weak.lock()) self->ShowBusy();
    });
  };
  WebView->LoadFinished = [weak] {
    AppUtil::RunOnMainThread([weak] {
      if (auto self = weak.lock()) self->PageLoaded();
    });
  };
  // No message for a page that fails; only the indicator comes down.
  WebView->LoadFailed = [weak](const std::string&) {
    AppUtil::RunOnMainThread([weak] {
      if (auto self = weak.lock()) self->HideBusy();
    });
  };
  // Loaded last, when the callbacks are already in place to report the start.
  WebView->LoadRequest(Url);
}

void WebViewScreenController::GoBack() {
  if (WebView && WebView->CanGoBack()) WebView->GoBack();
}

void WebViewScreenController::GoForward() {
  if (WebView && WebView->CanGoForward()) WebView->GoForward();
}

void WebViewScreenController::ReloadPage() {
  if (WebView) WebView->Reload();
}

void WebViewScreenController::PageLoaded() {
  HideBusy();
  std::string title = WebView ? WebView->EvaluateScript(Platform::WebView::TitleScript) : std::string();
  // A page without a title gets DefaultTitle, not the title of the page before it; MailSubject
  // then uses the same text.
  SetTitle(title.empty() ? DefaultTitle : title);
}

std::string WebViewScreenController::MailSubject() const { return Title(); }

void WebViewScreenController::MailPage() {
  MailHelper::SendMail(MailSubject(), MailBody(), SelfAs<WebViewScreenController>(), std::nullopt, std::nullopt,
                       ToolTexts::MailRecipient());
}

void WebViewScreenController::OpenInBrowser() {
  if (!WebView || !WebView->Request()) return;
  const auto address = Platform::Url::Parse(*WebView->Request());
  // A page with another scheme, such as file, stays in the app and the user gets a message
  // instead.
  if (address.Scheme() != "http" && address.Scheme() != "https") {
    AlertHelper::ShowMessage(ToolTexts::LocalPageText(), false);
    return;
  }
  Platform::Application::Shared().OpenUrl(address.Text());
}

bool WebViewScreenController::HandlesCommand(int32_t code) const {
  return code == ActionCode::Back || code == ActionCode::Previous || code == ActionCode::Next ||
         code == ActionCode::Refresh || code == ActionCode::Mail || code == OpenCode;
}

void WebViewScreenController::RunCommandHandler(int32_t code, const std::shared_ptr<Platform::Object>&) {
  switch (code) {
    // Back leaves the screen, while Previous only steps back in the web view's own history.
    case ActionCode::Back: NavigateBack(""); break;
    case ActionCode::Previous: GoBack(); break;
    case ActionCode::Next: GoForward(); break;
    case ActionCode::Refresh: ReloadPage(); break;
    case ActionCode::Mail: MailPage(); break;
    case OpenCode: OpenInBrowser(); break;
    default: break;
  }
}

void WebViewScreenController::BuildActionBar() {
  if (!Node || !Node->Actions || Node->Actions->empty()) return;
  ActionBar = std::make_shared<CommandTable>();
  // shared_from_this needs a screen held by a shared_ptr, as the factory in Register creates it.
  ActionBar->Show(std::dynamic_pointer_cast<CommandTarget>(shared_from_this()), *this, Node->Actions);
}

void WebViewScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<WebViewScreenController>(TypeName).WithFactory([] {
    return std::make_shared<WebViewScreenController>();
  });
}

}  // namespace QuarnLib

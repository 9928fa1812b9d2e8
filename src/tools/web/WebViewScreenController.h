// One web page inside the app: a web view filling the screen that loads the
// address it was given, with back, forward, reload, mail (the page's title
// and the address it was opened with) and the system browser. Whoever opens
// it sets Url and DefaultTitle first. The busy indicator shows while a page
// loads and comes down when it finished or failed; a failed load shows no
// message.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/nodes/CommandTarget.h"
#include "shell/screens/BaseScreenController.h"

namespace Platform {
class TypeRegistry;
class WebView;
}  // namespace Platform

namespace QuarnLib {

class WebViewScreenController : public BaseScreenController, public CommandTarget {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_Screen_WebViewScreenController";
  // The toolbar: back to the list, previous and next page, reload, mail,
  // the system browser.
  static const std::vector<int32_t> Actions;

  std::shared_ptr<Platform::WebView> WebView;
  std::string Url;
  std::string DefaultTitle;

  void GoBack();
  void GoForward();
  void ReloadPage();
  // The title as the page's script tells it, else DefaultTitle.
  void PageLoaded();
  // The subject and body of the page's mail: the screen's title, and the
  // address the screen was opened with (not the page followed to).
  std::string MailSubject() const;
  std::string MailBody() const { return Url; }
  void MailPage();
  // The page shown, in the system browser; only http and https addresses.
  void OpenInBrowser();

  bool HandlesCommand(int32_t code) const override;
  void RunCommandHandler(int32_t code, const std::shared_ptr<Platform::Object>& sender) override;
  void BuildActionBar() override;

  static void Register(Platform::TypeRegistry& registry);

 protected:
  void AfterViewDidLoad() override;
};

}  // namespace QuarnLib

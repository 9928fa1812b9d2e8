// The web kit, headless: a view that loads http, https and file pages with
// libcurl and keeps the text it would show. It keeps a back and forward
// history, tells its handlers when a load starts, finishes or fails (each on
// a turn of its own, as the system does), and answers the title script with
// the document's <title>. Nothing is rendered: the driver prints the
// address, the title and the first lines of the page's text.
//
// A load follows redirects only to http and https, verifies TLS
// certificates, and stops past MaxPageBytes (a failure).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/View.h"

namespace Platform {

// A page as loaded: the address it came from after redirects, its title
// and its text without markup.
struct WebPage {
  std::string Url;
  std::string Title;
  std::string Text;
};

// Fetches one page; throws (NetworkError) when it cannot.
class WebEngine {
 public:
  virtual ~WebEngine() = default;
  virtual WebPage Load(const std::string& url) = 0;
};

class WebView : public View {
 public:
  // The script the title question uses; any other script answers "".
  static constexpr const char* TitleScript = "document.title";
  static constexpr std::size_t MaxPageBytes = 4 * 1024 * 1024;
  static constexpr long TimeoutSeconds = 20;

  WebView();
  explicit WebView(const Rect& frame);

  // Starts loading the address: UrlFormat when the text is no absolute
  // address. A scheme other than http, https and file fails the load.
  void LoadRequest(const std::string& url);
  // The address of the page shown (after redirects); none before the first.
  const std::optional<std::string>& Request() const { return request_; }
  bool CanGoBack() const { return index_ > 0; }
  bool CanGoForward() const { return index_ + 1 < static_cast<int>(history_.size()); }
  void GoBack();
  void GoForward();
  void Reload();
  void StopLoading();
  // Shows the markup as it is (the tear-down loads an empty page).
  void LoadHtmlString(const std::string& html, const std::string& baseUrl);
  std::string EvaluateScript(const std::string& script) const;
  bool IsLoading() const { return loading_ > 0; }
  const std::string& Title() const { return page_.Title; }
  const std::string& Text() const { return page_.Text; }
  bool ScalesPageToFit = false;

  std::function<void()> LoadStarted;
  std::function<void()> LoadFinished;
  std::function<void(const std::string& error)> LoadFailed;

  // The lines the driver prints: address, title, state, then text.
  std::vector<std::string> Describe(std::size_t textLines = 3) const;

  // The engine every web view loads with (libcurl unless replaced).
  static std::shared_ptr<WebEngine> Engine();
  static void SetEngine(std::shared_ptr<WebEngine> engine);

  // The parts of a page the view keeps, from its markup.
  static std::string TitleOf(const std::string& html);
  static std::string TextOf(const std::string& html);

 private:
  // Loads `url` on later turns; `move` says where it goes in the history:
  // 0 a new page (the forward part is dropped), -1 back, +1 forward, and
  // 2 the same entry again.
  void Start(const std::string& url, int move);

  std::vector<std::string> history_;
  int index_ = -1;
  int loading_ = 0;
  // Raised by StopLoading: loads already started end without a word.
  int generation_ = 0;
  std::optional<std::string> request_;
  WebPage page_;
};

}  // namespace Platform

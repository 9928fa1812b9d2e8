/*
 * Shows web pages as a title and plain text. Load requests, history steps and reloads go through
 * Start, which posts the work to the main loop, where the current engine fetches the page; the
 * loop waits while that runs. A result changes the page, the address and the history only on
 * success. Raising generation_ makes work already posted drop out. The engine is shared by the web
 * views and guarded by a mutex.
 */
#include "platform/WebView.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/CurlLibrary.h"
#include "platform/Errors.h"
#include "platform/Loop.h"
#include "platform/Url.h"

namespace Platform {

namespace {

// The libcurl engine: one easy handle per load.
class CurlWebEngine final : public WebEngine {
 public:
  WebPage Load(const std::string& url) override {
    // The deleter frees the handle on every way out, including the throws below.
    std::unique_ptr<CURL, void (*)(CURL*)> curl(Curl().easy_init(), Curl().easy_cleanup);
    if (!curl) throw ExchangeFailure("the web page cannot be loaded: no transfer handle");
    Sink sink;
    // Starts zeroed, so an empty first character below means that libcurl wrote no message and the
    // general text for the code is used.
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    Curl().easy_setopt(handle, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect never leads to a local file.
    Curl().easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for its timeouts, since signals act on the whole process.
    Curl().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().easy_setopt(handle, CURLOPT_TIMEOUT, WebView::TimeoutSeconds);
    Curl().easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Append);
    Curl().easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    Curl().easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = Curl().easy_perform(handle);
    // Tested before the result code: Append stops an oversized transfer by returning 0, which
    // libcurl reports as a plain write error.
    if (sink.TooLarge) throw ExchangeFailure("the web page is larger than the limit");
    if (code != CURLE_OK)
      throw ExchangeFailure(std::string("the web page cannot be loaded: ") +
                            (errorText[0] ? errorText : Curl().easy_strerror(code)));
    long status = 0;
    Curl().easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // A local file has no response code, so status stays 0 and passes.
    if (status >= 400) throw ExchangeFailure("the web server answered " + std::to_string(status));
    char* effective = nullptr;
    Curl().easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &effective);
    // The effective address is the one reached after redirects.
    return {effective ? std::string(effective) : url, WebView::TitleOf(sink.Bytes), WebView::TextOf(sink.Bytes)};
  }

 private:
  struct Sink {
    std::string Bytes;
    bool TooLarge = false;
  };
  static size_t Append(char* data, size_t size, size_t count, void* target) {
    auto* sink = static_cast<Sink*>(target);
    const size_t bytes = size * count;
    // A page of exactly the limit is accepted. The chunk that would cross it is dropped whole, and
    // the short return value makes libcurl abort.
    if (sink->Bytes.size() + bytes > WebView::MaxPageBytes) {
      sink->TooLarge = true;
      return 0;
    }
    sink->Bytes.append(data, bytes);
    return bytes;
  }
};

std::mutex& EngineMutex() {
  static std::mutex mutex;
  return mutex;
}
std::shared_ptr<WebEngine>& EngineSlot() {
  static std::shared_ptr<WebEngine> engine = std::make_shared<CurlWebEngine>();
  return engine;
}

// Works byte by byte and keeps the length, so positions found in the lowered copy are valid in the
// original text too.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The few entities pages use in titles and text; others stay as written.
std::string DecodeEntities(const std::string& text) {
  static const std::pair<const char*, const char*> entities[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}};
  std::string out;
  // One pass from left to right that does not look at its own output again: "&amp;lt;" becomes
  // "&lt;", not "<".
  for (size_t i = 0; i < text.size();) {
    bool replaced = false;
    if (text[i] == '&')
      for (const auto& [name, value] : entities)
        if (text.compare(i, std::char_traits<char>::length(name), name) == 0) {
          out += value;
          i += std::char_traits<char>::length(name);
          replaced = true;
          break;
        }
    if (!replaced) out += text[i++];
  }
  return out;
}

// Runs of white space become one space; none at either end.
std::string Collapse(const std::string& text) {
  std::string out;
  bool space = false;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      // A space is only noted here and written when another character follows, so "  a \n b "
      // gives "a b".
      space = !out.empty();
    } else {
      if (space) out += ' ';
      space = false;
      out += c;
    }
  }
  return out;
}

// Removes every element of that tag with its content.
std::string DropElements(const std::string& html, const std::string& tag) {
  const std::string lower = Lower(html);
  std::string out;
  size_t at = 0;
  while (true) {
    size_t open = lower.find("<" + tag, at);
    if (open == std::string::npos) break;
    out.append(html, at, open - at);
    size_t close = lower.find("</" + tag, open);
    // Without a closing tag the rest of the page is dropped.
    if (close == std::string::npos) return out;
    size_t end = lower.find('>', close);
    at = end == std::string::npos ? html.size() : end + 1;
  }
  out.append(html, at, std::string::npos);
  return out;
}

}  // namespace

WebView::WebView() = default;
WebView::WebView(const Rect& frame) : View(frame) {}

std::shared_ptr<WebEngine> WebView::Engine() {
  std::lock_guard lock(EngineMutex());
  // Returns a copy of the pointer, so a load in progress keeps its engine even if SetEngine
  // replaces it.
  return EngineSlot();
}

void WebView::SetEngine(std::shared_ptr<WebEngine> engine) {
  std::lock_guard lock(EngineMutex());
  // Null brings back the libcurl engine, so the slot is never empty.
  EngineSlot() = engine ? std::move(engine) : std::make_shared<CurlWebEngine>();
}

std::string WebView::TitleOf(const std::string& html) {
  const std::string lower = Lower(html);
  size_t open = lower.find("<title");
  if (open == std::string::npos) return {};
  // Skips any attributes inside the opening tag.
  size_t start = lower.find('>', open);
  if (start == std::string::npos) return {};
  size_t end = lower.find("</title", start);
  if (end == std::string::npos) return {};
  // Entities are decoded before the spaces are collapsed, so an "&nbsp;" merges with the white
  // space around it.
  return Collapse(DecodeEntities(html.substr(start + 1, end - start - 1)));
}

std::string WebView::TextOf(const std::string& html) {
  // These go with their content first, because the loop below removes only the tags and would
  // leave script code as text.
  std::string body = DropElements(DropElements(DropElements(html, "head"), "script"), "style");
  std::string text;
  bool inTag = false;
  for (char c : body) {
    if (c == '<') {
      inTag = true;
      // Each tag leaves a space, so "one<br>two" reads "one two"; Collapse removes the extra ones.
      text += ' ';
    } else if (c == '>') {
      inTag = false;
    } else if (!inTag) {
      text += c;
    }
  }
  // Decoded after the tags are gone, so "&lt;b&gt;" stays visible as "<b>".
  return Collapse(DecodeEntities(text));
}

void WebView::LoadRequest(const std::string& url) {
  // The result is not used; an error raised here reaches the caller before anything is queued.
  Url::Parse(url);
  Start(url, 0);
}

void WebView::GoBack() {
  if (CanGoBack()) Start(history_[static_cast<size_t>(index_ - 1)], -1);
}

void WebView::GoForward() {
  if (CanGoForward()) Start(history_[static_cast<size_t>(index_ + 1)], 1);
}

void WebView::Reload() {
  if (index_ >= 0) Start(history_[static_cast<size_t>(index_)], 2);
}

void WebView::StopLoading() {
  // Posted tasks compare their number with this one and return early, so a cancelled load sends
  // neither LoadFinished nor LoadFailed. As they no longer lower loading_ either, it is reset
  // here.
  ++generation_;
  loading_ = 0;
}

void WebView::LoadHtmlString(const std::string& html, const std::string& baseUrl) {
  // Cancels pending loads, so they cannot overwrite this page later. The history is left as it is,
  // and no callback is sent.
  StopLoading();
  page_ = {baseUrl, TitleOf(html), TextOf(html)};
  request_ = baseUrl.empty() ? std::nullopt : std::optional<std::string>(baseUrl);
}

std::string WebView::EvaluateScript(const std::string& script) const {
  return script == TitleScript ? page_.Title : std::string();
}

// Here move says what success does to the history: 0 adds an entry, -1 and 1 step through it, and
// 2, the reload, leaves the position unchanged.
void WebView::Start(const std::string& url, int move) {
  Loop::AssertMain();
  std::weak_ptr<WebView> weak = std::static_pointer_cast<WebView>(shared_from_this());
  const int generation = generation_;
  ++loading_;
  // LoadStarted has a task of its own, ahead of the fetch, so calling StopLoading from it still
  // cancels the load.
  Loop::Main().Post([weak, generation] {
    auto self = weak.lock();
    if (self && generation == self->generation_ && self->LoadStarted) self->LoadStarted();
  });
  Loop::Main().Post([weak, generation, url, move] {
    auto self = weak.lock();
    if (!self || generation != self->generation_) return;
    // An address without a colon is taken whole as the scheme and refused. The test stands before
    // the engine, so it binds replacement engines too.
    const std::string scheme = Lower(url.substr(0, url.find(':')));
    std::optional<std::string> error;
    WebPage page;
    if (scheme != "http" && scheme != "https" && scheme != "file") {
      error = "the address " + url + " cannot be shown";
    } else {
      try {
        page = Engine()->Load(url);
      } catch (const std::exception& failure) {
        error = failure.what();
      }
    }
    // Lowered before the callbacks, so they no longer see this load counted.
    self->loading_ = std::max(0, self->loading_ - 1);
    // On failure the old page, address and history position stay.
    if (error) {
      if (self->LoadFailed) self->LoadFailed(*error);
      return;
    }
    if (move == 0) {
      // A new page discards the forward entries: with a, b, c and index 0, loading d leaves a, d
      // and index 1. On an empty history index_ is -1, so the size becomes 0 first.
      self->history_.resize(static_cast<size_t>(self->index_ + 1));
      self->history_.push_back(url);
      self->index_ = static_cast<int>(self->history_.size()) - 1;
    } else if (move == -1 || move == 1) {
      self->index_ += move;
    }
    // This is the address the engine reports, while the history keeps the one requested.
    self->request_ = page.Url;
    self->page_ = std::move(page);
    if (self->LoadFinished) self->LoadFinished();
  });
}

std::vector<std::string> WebView::Describe(std::size_t textLines) const {
  std::string line = "web: " + request_.value_or("") + "  \"" + page_.Title + "\"";
  if (IsLoading()) line += "  [loading]";
  line += std::string("  back:") + (CanGoBack() ? "y" : "n") + " fwd:" + (CanGoForward() ? "y" : "n");
  std::vector<std::string> lines = {line};
  // The text in lines of at most 72 characters, broken at spaces.
  constexpr size_t width = 72;
  size_t at = 0;
  const std::string& text = page_.Text;
  // The heading is already in the list, so at most textLines lines of text follow, and 0 gives the
  // heading alone.
  while (at < text.size() && lines.size() <= textLines) {
    size_t end = std::min(text.size(), at + width);
    if (end < text.size()) {
      // Starting at end itself lets a word that finishes exactly at the width stay whole. A word
      // longer than the width has no space to break at and is cut there.
      size_t space = text.rfind(' ', end);
      if (space != std::string::npos && space > at) end = space;
    }
    lines.push_back("  " + text.substr(at, end - at));
    at = end;
    while (at < text.size() && text[at] == ' ') ++at;
  }
  return lines;
}

}  // namespace Platform

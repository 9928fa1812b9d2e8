// Absolute URLs: parsed from text, with scheme, host and path.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

class Url {
 public:
  // Throws UrlFormat when the text is not an absolute URL (scheme ":" ...).
  static Url Parse(std::string_view text);
  // "file://" plus the percent-encoded absolute path.
  static Url FileUrl(std::string_view absolutePath);

  const std::string& Text() const { return text_; }
  // Lower case, without the colon.
  const std::string& Scheme() const { return scheme_; }
  const std::string& Host() const { return host_; }
  // The path as written (percent-encoding kept).
  const std::string& Path() const { return path_; }
  // The path with percent-escapes decoded (for file URLs).
  std::string DecodedPath() const;
  bool IsFileUrl() const { return scheme_ == "file"; }

  friend bool operator==(const Url& a, const Url& b) { return a.text_ == b.text_; }

 private:
  std::string text_;
  std::string scheme_;
  std::string host_;
  std::string path_;
};

}  // namespace Platform

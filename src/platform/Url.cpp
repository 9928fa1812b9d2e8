/*
 * Splits absolute URLs into scheme, host and path while keeping the full text, and builds file
 * URLs by escaping a path and parsing the result. The stored path stays escaped until DecodedPath
 * is called.
 */
#include "platform/Url.h"

#include <cctype>

#include "platform/Errors.h"

namespace Platform {

Url Url::Parse(std::string_view text) {
  auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
    throw UrlFormat("not an absolute URL: " + std::string(text));
  for (std::size_t i = 0; i < colon; ++i) {
    char c = text[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
      throw UrlFormat("not an absolute URL: " + std::string(text));
  }
  for (char c : text)
    if (static_cast<unsigned char>(c) <= 0x20) throw UrlFormat("a URL has no spaces or control characters");
  Url url;
  url.text_ = std::string(text);
  for (std::size_t i = 0; i < colon; ++i)
    url.scheme_ += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  std::string_view rest = text.substr(colon + 1);
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    // The host runs to the first '/', '?' or '#', so a port stays part of it.
    auto slash = rest.find_first_of("/?#");
    url.host_ = std::string(rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
  }
  if (url.host_.empty() && url.scheme_ != "file" && rest.empty()) throw UrlFormat("a URL without host or path");
  auto end = rest.find_first_of("?#");
  url.path_ = std::string(rest.substr(0, end));
  return url;
}

Url Url::FileUrl(std::string_view absolutePath) {
  if (absolutePath.empty() || absolutePath[0] != '/') throw ArgumentError("a file URL needs an absolute path");
  static const char* hex = "0123456789ABCDEF";
  std::string encoded;
  // Works byte by byte, so a multi-byte character becomes several escapes; a space, 0x20, becomes
  // "%20".
  for (unsigned char c : absolutePath) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += hex[c >> 4];
      encoded += hex[c & 15];
    }
  }
  return Parse("file://" + encoded);
}

// Turns "a%20b" into "a b". A '%' without two hex digits after it is copied unchanged, which also
// keeps std::stoi from throwing.
std::string Url::DecodedPath() const {
  std::string decoded;
  for (std::size_t i = 0; i < path_.size(); ++i) {
    if (path_[i] == '%' && i + 2 < path_.size() && std::isxdigit(static_cast<unsigned char>(path_[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(path_[i + 2]))) {
      decoded += static_cast<char>(std::stoi(path_.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      decoded += path_[i];
    }
  }
  return decoded;
}

}  // namespace Platform

// An optional text kept in 16 bytes, for records held by the hundred
// thousand (a wide answer's columns), where std::optional<std::string>
// takes 40. A text of up to 15 bytes sits in place; a longer one in a
// string of its own.
//
// Reads like that optional: tested for presence, `*text` and value_or()
// give a std::string, it compares with texts and optionals (absent equals
// only absent), and it converts to std::optional<std::string> wherever one
// is taken; texts, optionals and nullopt assign to it.
#pragma once

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class CompactText {
 public:
  CompactText() noexcept { SetTag(AbsentTag); }
  CompactText(std::nullopt_t) noexcept : CompactText() {}
  CompactText(std::string_view text) { Assign(text); }
  CompactText(const char* text) : CompactText(std::string_view(text)) {}
  CompactText(const std::string& text) : CompactText(std::string_view(text)) {}
  CompactText(const std::optional<std::string>& text) : CompactText() {
    if (text) Assign(*text);
  }
  CompactText(const CompactText& other) : CompactText() {
    if (other) Assign(other.View());
  }
  CompactText(CompactText&& other) noexcept { TakeFrom(other); }
  CompactText& operator=(const CompactText& other) {
    if (this != &other) *this = CompactText(other);
    return *this;
  }
  CompactText& operator=(CompactText&& other) noexcept {
    if (this != &other) {
      Release();
      TakeFrom(other);
    }
    return *this;
  }
  ~CompactText() { Release(); }

  bool has_value() const { return Tag() != AbsentTag; }
  explicit operator bool() const { return has_value(); }
  // The text; empty when absent.
  std::string_view View() const {
    if (Tag() == LongTag) return *Long();
    return {bytes_, Tag() == AbsentTag ? std::size_t{0} : std::size_t{Tag()}};
  }
  // The text, which must be present (as with an optional).
  std::string operator*() const { return std::string(View()); }
  std::string value_or(std::string_view absent) const { return std::string(has_value() ? View() : absent); }
  operator std::optional<std::string>() const {
    if (!has_value()) return std::nullopt;
    return std::string(View());
  }
  void reset() { *this = CompactText(); }

  friend bool operator==(const CompactText& a, const CompactText& b) {
    return a.has_value() == b.has_value() && a.View() == b.View();
  }
  friend bool operator==(const CompactText& a, std::string_view b) { return a.has_value() && a.View() == b; }
  friend bool operator==(const CompactText& a, const char* b) { return a == std::string_view(b); }
  friend bool operator==(const CompactText& a, const std::string& b) { return a == std::string_view(b); }
  friend bool operator==(const CompactText& a, const std::optional<std::string>& b) {
    return b ? a == *b : !a.has_value();
  }
  // Written with the optional first too: std::optional's own template
  // would take the CompactText for a present text.
  friend bool operator==(const std::optional<std::string>& a, const CompactText& b) { return b == a; }
  friend bool operator==(const CompactText& a, std::nullopt_t) { return !a.has_value(); }

 private:
  static constexpr std::size_t InlineCapacity = 15;
  // The last byte: the length of a text in place, or one of these.
  static constexpr unsigned char LongTag = 0xFE, AbsentTag = 0xFF;

  unsigned char Tag() const { return static_cast<unsigned char>(bytes_[InlineCapacity]); }
  void SetTag(unsigned char tag) { bytes_[InlineCapacity] = static_cast<char>(tag); }
  std::string* Long() const {
    std::string* text;
    std::memcpy(&text, bytes_, sizeof text);
    return text;
  }
  void Assign(std::string_view text);
  void Release() noexcept {
    if (Tag() == LongTag) delete Long();
    SetTag(AbsentTag);
  }
  void TakeFrom(CompactText& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    other.SetTag(AbsentTag);
  }

  alignas(std::string*) char bytes_[InlineCapacity + 1];
};

static_assert(sizeof(CompactText) == 16);

// "absent" or the text in quotes (test failure messages).
std::ostream& operator<<(std::ostream& out, const CompactText& text);

}  // namespace Platform

/*
 * Pure string helpers that share no state: they lower, trim and unquote words, make ids one word,
 * and read integers and orientations. A failed conversion comes back as an empty optional, so bad
 * input throws nothing to the caller. Both orientation lookups walk one table, in opposite
 * directions.
 */
#include "platform/driver/VerbText.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

namespace Platform {

std::string VerbText::Lower(std::string text) {
  // The cast matters because std::tolower is undefined for negative values, which a plain char can
  // hold for bytes above 127.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string VerbText::Trim(const std::string& text) {
  auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  auto end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

std::string VerbText::OneWordId(std::string id) {
  std::replace(id.begin(), id.end(), ' ', '_');
  return id;
}

std::string VerbText::Unquote(const std::string& text) {
  // The length test keeps a lone quote from counting as both the opening and the closing one.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

std::optional<int> VerbText::ToInt(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    // std::stoi stops at the first character it can't use, so "12px" gives 12 with used at 2 of 4
    // and is refused below; leading spaces and a sign are accepted.
    int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
    // Not a number, or out of range: no integer.
  }
  return std::nullopt;
}

namespace {
// Words here must be lower case, since OrientationNamed lowers only its input.
constexpr std::pair<const char*, DeviceOrientation> Orientations[] = {
    {"portrait", DeviceOrientation::Portrait},  {"upside", DeviceOrientation::PortraitUpsideDown},
    {"left", DeviceOrientation::LandscapeLeft}, {"right", DeviceOrientation::LandscapeRight},
    {"faceup", DeviceOrientation::FaceUp},      {"facedown", DeviceOrientation::FaceDown}};
}  // namespace

std::optional<DeviceOrientation> VerbText::OrientationNamed(const std::string& name) {
  for (const auto& [word, orientation] : Orientations)
    if (Lower(name) == word) return orientation;
  return std::nullopt;
}

std::string VerbText::OrientationName(DeviceOrientation orientation) {
  for (const auto& [word, value] : Orientations)
    if (value == orientation) return word;
  return "unknown";
}

}  // namespace Platform

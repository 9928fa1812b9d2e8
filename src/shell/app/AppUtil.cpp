/*
 * Encrypts texts, converts between booleans and their texts, and keeps two process-wide switches.
 * Encryption goes straight to the toolkit's crypto helper. Each switch is an atomic inside a
 * function, shared by its getter and setter, so one thread can set it while another reads it
 * without a lock.
 */
#include "shell/app/AppUtil.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include <nlohmann/json.hpp>

#include "model/Constants.h"
#include "model/validation/MessageTexts.h"
#include "toolkit/CryptoHelpers.h"

namespace QuarnLib {

namespace {

// The second text ToBool accepts beside the bridge's true text.
constexpr std::string_view YesLiteral = "Yes";

// The size test must come first, because std::equal reads as many characters from b as a has. The
// casts keep negative char values away from tolower, which is undefined for them.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::atomic<bool>& CompactSwitch() {
  static std::atomic<bool> compact{false};
  return compact;
}

std::atomic<bool>& ExtraKindsSwitch() {
  static std::atomic<bool> offered{false};
  return offered;
}

}  // namespace

std::string AppUtil::EncryptText(std::string_view text, std::string_view key) {
  return Toolkit::CryptoHelpers::EncryptWithKey(text, key);
}

std::string AppUtil::ToYesNoText(const Platform::Value& value) {
  // Only a real boolean can give yes: the number 1 or the text "true" ends up as the no text.
  bool yes = value.is_boolean() && value.get<bool>();
  return yes ? MessageTexts::YesText().value_or(std::string(YesLiteral)) : MessageTexts::NoText().value_or("No");
}

bool AppUtil::ToBool(const std::optional<std::string>& text) {
  if (!text) return false;
  return EqualsIgnoringCase(*text, TrueText) || EqualsIgnoringCase(*text, YesLiteral);
}

bool AppUtil::CompactNavigation() { return CompactSwitch().load(); }
void AppUtil::SetCompactNavigation(bool compact) { CompactSwitch() = compact; }
bool AppUtil::OffersExtraKinds() { return ExtraKindsSwitch().load(); }
void AppUtil::SetOffersExtraKinds(bool offered) { ExtraKindsSwitch() = offered; }

}  // namespace QuarnLib

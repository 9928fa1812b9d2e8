/*
 * Supplies fixed settings and small conversions. The numeric settings run through ReadIntSetting
 * with an absent text and therefore yield their defaults, while the date functions treat the two
 * extreme dates as markers for no date. ToDictionary turns a flat list of alternating keys and
 * values into an ordered dictionary.
 */
#include "toolkit/CommonHelpers.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>

#include "toolkit/ToolkitErrors.h"
#include "toolkit/UntypedValue.h"

namespace QuarnLib::Toolkit {
namespace {

constexpr int DefaultPortValue = 12345;
constexpr int TimeoutMinutesValue = 20;
constexpr std::string_view ModeText = "Standard";
constexpr std::string_view ModeThatSets = "extended";

// The system has no setting texts of its own: every setting reads its default.
constexpr std::optional<std::string_view> NoSettingText = std::nullopt;

}  // namespace

int CommonHelpers::DefaultPort() { return ReadIntSetting(NoSettingText, DefaultPortValue); }

int CommonHelpers::TimeoutMinutes() { return ReadIntSetting(NoSettingText, TimeoutMinutesValue); }

std::chrono::minutes CommonHelpers::Timeout() { return std::chrono::minutes(TimeoutMinutes()); }

std::string CommonHelpers::DateFormat() { return std::string(DateFormatText); }

std::string CommonHelpers::DefaultText() { return std::string(DefaultTextValue); }
std::string CommonHelpers::DefaultTitle() { return DefaultText(); }
std::string CommonHelpers::DefaultName() { return DefaultText(); }
std::string CommonHelpers::DefaultCaption() { return DefaultText(); }
std::string CommonHelpers::DefaultDescription() { return DefaultText(); }

std::any CommonHelpers::NoValue() { return {}; }

bool CommonHelpers::IsModeSet() {
  std::string mode(NoSettingText.value_or(ModeText));
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF. The result here is "standard", which differs from "extended", so the function
  // returns false.
  std::transform(mode.begin(), mode.end(), mode.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return mode == ModeThatSets;
}

int CommonHelpers::ReadIntSetting(std::optional<std::string_view> settingText, int defaultValue) {
  if (!settingText || settingText->empty()) return defaultValue;
  int value = 0;
  const char* end = settingText->data() + settingText->size();
  const auto [stop, error] = std::from_chars(settingText->data(), end, value);
  // Both tests are needed: the error code catches texts without digits and values beyond int,
  // while the stop position catches trailing characters, as in "12x". A leading space or plus sign
  // is refused too, since from_chars does not skip them.
  if (error != std::errc() || stop != end) throw Platform::FormatError("The setting is not a 32-bit integer.");
  return value;
}

double CommonHelpers::ToMegabytes(std::int64_t bytes) {
  // The float step rounds large counts and is part of the result: 16777217 bytes become 16777216
  // and give exactly 16.0. Dropping the cast would change the figures returned.
  return static_cast<double>(static_cast<float>(bytes)) / 1024.0 / 1024.0;
}

double CommonHelpers::ToKilobytes(std::int64_t bytes) {
  return static_cast<double>(static_cast<float>(bytes)) / 1024.0;
}

OrderedDictionary<std::string, std::any> CommonHelpers::ToDictionary(std::span<const std::any> items) {
  OrderedDictionary<std::string, std::any> dictionary;
  for (std::size_t at = 0; at < items.size(); at += 2) {
    // An absent key is reported apart from a key of the wrong type, so this test has to come
    // before the conversion.
    if (!items[at].has_value()) throw ArgumentMissing("key");
    std::optional<std::string> key = UntypedValue::As<std::string>(items[at]);
    if (!key) throw Platform::InvalidCast("The key at position " + std::to_string(at) + " is not a text.");
    // With the items "a", 1, "b" the first pair is added, then position 2 has no partner and the
    // call throws. The dictionary is local, so the caller sees no partial result.
    if (at + 1 >= items.size()) throw ArgumentOutOfRange("items", "The last key has no value.");
    dictionary.Add(std::move(*key), items[at + 1]);
  }
  return dictionary;
}

Platform::DateTime CommonHelpers::MinDate() { return Platform::DateTime(); }

Platform::DateTime CommonHelpers::MaxDate() {
  // The last argument is the final tick of the second, which makes this the end of the last day
  // and not merely its last whole second.
  return Platform::DateTime(9999, 12, 31, 23, 59, 59, Platform::DateTime::TicksPerSecond - 1);
}

std::string CommonHelpers::ToDateText(const Platform::DateTime& date) {
  // Compares exact values, so a date one tick away from either marker is formatted normally.
  if (date == MinDate() || date == MaxDate()) return std::string(DatePlaceholderText);
  const std::chrono::year_month_day calendar{std::chrono::year{date.Year()},
                                             std::chrono::month{static_cast<unsigned>(date.Month())},
                                             std::chrono::day{static_cast<unsigned>(date.Day())}};
  std::tm parts{};
  // std::tm counts years from 1900 and months from 0, while days start at 1.
  parts.tm_year = date.Year() - 1900;
  parts.tm_mon = date.Month() - 1;
  parts.tm_mday = date.Day();
  parts.tm_hour = date.Hour();
  parts.tm_min = date.Minute();
  parts.tm_sec = date.Second();
  // Computed from the calendar date because std::tm does not derive it; a format that prints the
  // day name would otherwise show Sunday.
  parts.tm_wday = static_cast<int>(std::chrono::weekday(std::chrono::sys_days(calendar)).c_encoding());
  // The pattern is put together at run time, so fmt cannot check it during compilation and needs
  // the runtime wrapper.
  return fmt::format(fmt::runtime("{:" + DateFormat() + "}"), parts);
}

std::string CommonHelpers::ToYesNo(bool value) { return std::string(value ? YesText : NoText); }

}  // namespace QuarnLib::Toolkit

#include "toolkit/CommonHelpers.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>

#include "toolkit/ToolkitExceptions.h"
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

std::any CommonHelpers::NoValue() { return {}; }

bool CommonHelpers::IsModeSet() {
  std::string mode(NoSettingText.value_or(ModeText));
  std::transform(mode.begin(), mode.end(), mode.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return mode == ModeThatSets;
}

int CommonHelpers::ReadIntSetting(std::optional<std::string_view> settingText, int defaultValue) {
  if (!settingText || settingText->empty()) return defaultValue;
  int value = 0;
  const char* end = settingText->data() + settingText->size();
  const auto [stop, error] = std::from_chars(settingText->data(), end, value);
  if (error != std::errc() || stop != end) throw FormatException("The setting is not a 32-bit integer.");
  return value;
}

double CommonHelpers::ToMegabytes(std::int64_t bytes) {
  return static_cast<double>(static_cast<float>(bytes)) / 1024.0 / 1024.0;
}

double CommonHelpers::ToKilobytes(std::int64_t bytes) {
  return static_cast<double>(static_cast<float>(bytes)) / 1024.0;
}

OrderedDictionary<std::string, std::any> CommonHelpers::ToDictionary(std::span<const std::any> items) {
  OrderedDictionary<std::string, std::any> dictionary;
  for (std::size_t at = 0; at < items.size(); at += 2) {
    if (!items[at].has_value()) throw ArgumentNullException("key");
    std::optional<std::string> key = UntypedValue::As<std::string>(items[at]);
    if (!key) throw InvalidCastException("The key at position " + std::to_string(at) + " is not a text.");
    if (at + 1 >= items.size()) throw ArgumentOutOfRangeException("items", "The last key has no value.");
    dictionary.Add(std::move(*key), items[at + 1]);
  }
  return dictionary;
}

std::string CommonHelpers::ToDateText(DateTime date) {
  if (date <= MinDate || date >= MaxDate) return std::string(DatePlaceholderText);
  const auto day = std::chrono::floor<std::chrono::days>(date);
  const std::chrono::year_month_day calendar(day);
  const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(date - day));
  std::tm parts{};
  parts.tm_year = static_cast<int>(calendar.year()) - 1900;
  parts.tm_mon = static_cast<int>(static_cast<unsigned>(calendar.month())) - 1;
  parts.tm_mday = static_cast<int>(static_cast<unsigned>(calendar.day()));
  parts.tm_hour = static_cast<int>(time.hours().count());
  parts.tm_min = static_cast<int>(time.minutes().count());
  parts.tm_sec = static_cast<int>(time.seconds().count());
  parts.tm_wday = static_cast<int>(std::chrono::weekday(day).c_encoding());
  return fmt::format(fmt::runtime("{:" + DateFormat() + "}"), parts);
}

std::string CommonHelpers::ToYesNo(bool value) { return std::string(value ? YesText : NoText); }

}  // namespace QuarnLib::Toolkit

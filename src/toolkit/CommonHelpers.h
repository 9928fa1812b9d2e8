#pragma once
// Fixed settings with their defaults and small conversions (sizes, dates,
// truth values, pairs to a dictionary, texts to one text, a value into a
// fixed template). Nothing here keeps state.

#include <any>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/DateTime.h"
#include "toolkit/OrderedDictionary.h"

namespace QuarnLib::Toolkit {

class CommonHelpers {
 public:
  static constexpr std::string_view DefaultTextValue = "-";
  static constexpr std::string_view DateFormatText = "%Y-%m-%d %H:%M";
  static constexpr std::string_view DatePlaceholderText = "";
  static constexpr std::string_view YesText = "Yes";
  static constexpr std::string_view NoText = "No";
  static constexpr std::string_view TemplateText = "[{}]";

  // The same number as a new bridge profile's port.
  static int DefaultPort();
  static int TimeoutMinutes();
  static std::chrono::minutes Timeout();
  static std::string DateFormat();
  // Five names for the one fixed text, for callers that want a placeholder
  // title, name, caption or description.
  static std::string DefaultText();
  static std::string DefaultTitle();
  static std::string DefaultName();
  static std::string DefaultCaption();
  static std::string DefaultDescription();
  // Always the absent value.
  static std::any NoValue();
  // A fixed truth value: the fixed mode text, in lower case, compared with
  // the mode that sets it.
  static bool IsModeSet();
  // The setting text as a 32-bit integer, or the default when the text is
  // absent or empty; Platform::FormatError for a text that is not an integer.
  static int ReadIntSetting(std::optional<std::string_view> settingText, int defaultValue);

  template <class T>
  static T Identity(T value) {
    return value;
  }

  // The count in single precision, divided by 1024 twice (once) in double precision.
  static double ToMegabytes(std::int64_t bytes);
  static double ToKilobytes(std::int64_t bytes);

  // Alternating keys and values: items 0, 2, 4, ... are the keys (texts),
  // each followed by its value. Platform::InvalidCast for a key that is not a
  // text, ArgumentOutOfRange for a key without a value,
  // NamedArgumentError for a repeated key.
  static OrderedDictionary<std::string, std::any> ToDictionary(std::span<const std::any> items);

  // The smallest and the largest representable dates: the dates that carry no value.
  static Platform::DateTime MinDate();
  static Platform::DateTime MaxDate();
  // The date in DateFormat, or the date placeholder for MinDate and MaxDate.
  static std::string ToDateText(const Platform::DateTime& date);
  static std::string ToYesNo(bool value);

  template <class T>
  static std::string ApplyTemplate(const T& value) {
    return fmt::format(fmt::runtime(TemplateText), value);
  }

  // The texts in order, each followed by a line break.
  template <std::ranges::input_range Texts>
  static std::string JoinTexts(const Texts& texts) {
    std::string joined;
    for (const auto& text : texts) {
      joined += text;
      joined += '\n';
    }
    return joined;
  }
};

}  // namespace QuarnLib::Toolkit

// The small text rules of the driver's verb lines: words compare ignoring
// case, a title may come in quotes, numbers are whole words.
#pragma once

#include <optional>
#include <string>

#include "platform/UiConstants.h"

namespace Platform {

class VerbText {
 public:
  static std::string Lower(std::string text);
  static std::string Trim(const std::string& text);
  // The text inside one pair of surrounding double quotes, else the text.
  static std::string Unquote(const std::string& text);
  // An element id as the scene carries it: one word, spaces become
  // underscores, so every verb can name it (`type i:table_name x`).
  static std::string OneWordId(std::string id);
  // The whole text as an integer, else none.
  static std::optional<int> ToInt(const std::string& text);
  // The orientations by the words of `rotate`: portrait, upside, left,
  // right, faceup, facedown.
  static std::optional<DeviceOrientation> OrientationNamed(const std::string& name);
  static std::string OrientationName(DeviceOrientation orientation);
};

}  // namespace Platform

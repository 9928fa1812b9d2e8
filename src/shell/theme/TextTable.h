// The shell's user-visible texts in the user's language. Every read looks
// its key up again (base name "TextTable" in the resource folder, in the
// platform's user-interface language); a key that no table holds comes back
// as the key itself.
#pragma once

#include <string>
#include <vector>

#include "platform/Value.h"
#include "shell/theme/TextTableKeys.h"

namespace QuarnLib {

class TextTable {
 public:
  // The text of the key, or the key itself. The second text is accepted
  // and not used.
  static std::string Localize(const std::string& key, const std::string& comment = {});
  // Localize(key) with the arguments put into its {0}-style placeholders;
  // extra arguments are ignored, an absent one gives "", and a malformed
  // placeholder is a FormatError.
  static std::string FormatText(const std::string& key, const std::vector<Platform::Value>& arguments);
  // Every key a property reads.
  static const std::vector<std::string>& Keys();

#define QUARN_DECLARE_UI_TEXT(name) static std::string name();
  QUARN_TEXT_TABLE(QUARN_DECLARE_UI_TEXT)
#undef QUARN_DECLARE_UI_TEXT
};

}  // namespace QuarnLib

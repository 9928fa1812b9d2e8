/*
 * Splits a run-together title before each capital that stands between two small ASCII letters; an
 * absent title stays absent.
 */
#include "shell/nodes/NodeTitleWords.h"

namespace QuarnLib::NodeTitleWords {

namespace {
bool Small(char c) { return c >= 'a' && c <= 'z'; }
bool Capital(char c) { return c >= 'A' && c <= 'Z'; }
}  // namespace

std::string Words(const std::string& title) {
  std::string words;
  for (std::size_t i = 0; i < title.size(); ++i) {
    const char c = title[i];
    // "TableData" becomes "Table data", while the S of "MySQL" stays because a capital follows it.
    if (i > 0 && i + 1 < title.size() && Capital(c) && Small(title[i - 1]) && Small(title[i + 1])) {
      words += ' ';
      words += static_cast<char>(c - 'A' + 'a');
    } else {
      words += c;
    }
  }
  return words;
}

std::optional<std::string> Words(const std::optional<std::string>& title) {
  if (!title) return std::nullopt;
  return Words(*title);
}

}  // namespace QuarnLib::NodeTitleWords

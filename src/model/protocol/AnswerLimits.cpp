#include "model/protocol/AnswerLimits.h"

#include <fmt/format.h>

#include "model/validation/MessageTexts.h"
#include "platform/Errors.h"
#include "platform/TextRange.h"

namespace QuarnLib {

std::size_t AnswerLimits::CheckDepth(std::string_view text) {
  std::size_t depth = 0;
  std::size_t end = std::string_view::npos;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;  // the escaped character cannot end the string
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > MaxDepth)
          throw Platform::FormatError(
              fmt::format("The bridge's answer is nested deeper than {} levels and was not read", MaxDepth));
        break;
      case ']':
      case '}':
        // A stray closing bracket is the parser's to report.
        if (depth > 0 && --depth == 0 && end == std::string_view::npos) end = i + 1;
        break;
      default: break;
    }
  }
  return end;
}

std::string AnswerLimits::ShownMessage(const std::string& message) {
  if (Platform::Utf8::Length(message) <= MaxShownMessageLength) return message;
  auto cut = message.substr(0, Platform::Utf8::ByteOffset(message, MaxShownMessageLength));
  return cut + "… " + MessageTexts::MessageCutText().value_or("");
}

std::string AnswerLimits::SizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kilo = 1024;
  constexpr std::uint64_t mega = kilo * kilo;
  if (bytes > 0 && bytes % mega == 0) return fmt::format("{} MB", bytes / mega);
  if (bytes > 0 && bytes % kilo == 0) return fmt::format("{} KB", bytes / kilo);
  return fmt::format("{} bytes", bytes);
}

}  // namespace QuarnLib

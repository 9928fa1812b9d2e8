#include "model/protocol/AnswerLimits.h"

#include <fmt/format.h>

#include <cstring>

#include "model/validation/MessageTexts.h"
#include "platform/Errors.h"
#include "platform/TextRange.h"

namespace QuarnLib {

std::size_t AnswerLimits::CheckDepth(std::string_view text) {
  std::size_t depth = 0;
  std::size_t end = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '"': {
        // On to the string's closing quote: the next one after an even run
        // of backslashes (an escaped character cannot end the string).
        const std::size_t start = i + 1;
        for (std::size_t from = start;;) {
          const void* quote = std::memchr(text.data() + from, '"', text.size() - from);
          if (!quote) return end;  // never closed: the parser's to report
          const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(quote) - text.data());
          std::size_t escapes = 0;
          while (at - escapes > start && text[at - escapes - 1] == '\\') ++escapes;
          if (escapes % 2 == 0) {
            i = at;
            break;
          }
          from = at + 1;
        }
        break;
      }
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

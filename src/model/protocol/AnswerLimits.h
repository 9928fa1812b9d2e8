// The limits a bridge answer must keep before the client builds anything
// from it: how deep its JSON may nest, how large its body may be, and how
// much of a bridge's message an alert shows. Whatever a bridge (or anyone on
// the path to it) sends, the client ends in a clear message instead of
// running out of stack or memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace QuarnLib {

class AnswerLimits {
 public:
  // Open arrays and objects at once, the answer's own object included. Every
  // record of the protocol needs fewer than ten; the rest is room for the
  // JSON values that cells carry.
  static constexpr std::size_t MaxDepth = 64;
  // Bytes of one answer body; far above any real page of rows.
  static constexpr std::uint64_t DefaultMaxBytes = 256ull * 1024 * 1024;
  // Bytes of a login or connect token: the bridge's tokens are a few dozen
  // characters, and every later request carries the token again.
  static constexpr std::size_t MaxTokenBytes = 4096;
  // Characters (code points) of a bridge's message shown in an alert.
  static constexpr std::size_t MaxShownMessageLength = 300;

  // FormatError when the JSON text nests deeper than MaxDepth. A cheap scan
  // that skips strings (and their escapes); it runs before a text is parsed
  // whole, so no deep value is ever built (the one-pass answer reader stops
  // at the limit by itself and leaves such a text to it). Answers the offset just past the
  // bracket that closes the text's first array or object (npos when none
  // closes), where only white space may follow.
  static std::size_t CheckDepth(std::string_view text);

  // The message as an alert shows it: at most MaxShownMessageLength
  // characters, followed by a note when it was cut.
  static std::string ShownMessage(const std::string& message);

  // "256 MB", "64 KB" or "1000 bytes": a size in the unit that shows it
  // exactly.
  static std::string SizeText(std::uint64_t bytes);
};

}  // namespace QuarnLib

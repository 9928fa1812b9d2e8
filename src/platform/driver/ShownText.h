// Text from outside (bridge messages and names, cell values, file names,
// typed text) made safe to show where it leaves for the terminal or for a
// picture: nothing in it can move the cursor, clear or recolour the screen,
// ring, or turn the text around that follows it.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The text with every C0 control other than tab and line feed, DEL, every C1
// control (U+0080..U+009F) and the bidi embeddings, overrides and isolates
// (U+202A..U+202E, U+2066..U+2069) written as escapes: `\x1b` for a byte
// below 0x80, `\u202e` for a code point above. A byte that is no part of a
// valid UTF-8 sequence is escaped as `\xNN` too, so a lone 0x9b never reaches
// a terminal that reads it as a control. Everything else, backslashes
// included, is kept: the escapes are printable, and the function is
// idempotent.
std::string ShownText(std::string_view text);

}  // namespace Platform

// Name comparisons of the validators: ordinal after simple Unicode case
// folding (each code point upper-cased on its own, as an invariant
// ordinal-ignore-case comparison does).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QuarnLib {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool EqualsIgnoringCase(const std::optional<std::string>& a, const std::optional<std::string>& b);
// The grid searches' test: `part` occurs in `text`, compared the same way.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
// No text or the empty text (whitespace counts as content).
inline bool IsEmptyText(const std::optional<std::string>& text) { return !text || text->empty(); }

}  // namespace QuarnLib

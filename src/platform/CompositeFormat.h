// Composite formatting: "{0}"-style placeholders, each naming an argument
// by its index, with "{{" and "}}" for literal braces. An optional
// ",alignment" pads the text (right-aligned when positive, left when
// negative); a ":format" part is accepted and not interpreted.
#pragma once

#include <string>
#include <vector>

#include "platform/Value.h"

namespace Platform {

// Arguments become texts as they stand: null as "", texts unchanged, bools as
// "True"/"False", numbers in their shortest form. Arguments that no
// placeholder names are ignored. A malformed placeholder or an index beyond
// the arguments is a FormatError.
std::string FormatComposite(const std::string& format, const std::vector<Value>& arguments);

}  // namespace Platform

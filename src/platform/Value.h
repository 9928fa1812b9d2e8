// The dynamic value of parameter lists, options, answer data, result cells
// and object-typed members. Conversions to typed members live in ValueConvert.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Platform {
using Value = nlohmann::ordered_json;
}  // namespace Platform

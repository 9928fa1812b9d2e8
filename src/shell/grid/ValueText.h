// A dynamic value as the screens show it: texts as they are, numbers in
// decimal, booleans as the true and false texts; none for null.
#pragma once

#include <optional>
#include <string>

#include "platform/Value.h"

namespace QuarnLib {

std::optional<std::string> ValueText(const Platform::Value& value);

}  // namespace QuarnLib

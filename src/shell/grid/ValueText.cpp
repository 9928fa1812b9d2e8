#include "shell/grid/ValueText.h"

#include <nlohmann/json.hpp>

#include "model/Constants.h"

namespace QuarnLib {

std::optional<std::string> ValueText(const Platform::Value& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return std::string(value.get<bool>() ? TrueText : FalseText);
  return value.dump();
}

}  // namespace QuarnLib

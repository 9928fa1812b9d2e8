// Standard Base64 (with padding) over OpenSSL, for the local store's
// protected values and the validators' stored value forms. The model cannot
// link the toolkit (the toolkit builds on the model's result tables), so
// this small codec stays here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuarnLib {

class Base64Codec {
 public:
  static std::string Encode(const std::uint8_t* data, std::size_t size);
  static std::string Encode(std::string_view bytes);
  // The bytes of a padded Base64 text, or nothing when the text is not one.
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace QuarnLib

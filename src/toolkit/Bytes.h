#pragma once
// The byte arrays of the toolkit's ciphers, digests and Base64 helpers.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace QuarnLib::Toolkit {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// The bytes of a text as they stand (no conversion).
inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace QuarnLib::Toolkit

#pragma once
// A 128-bit globally unique identifier. Its sixteen bytes are kept in the
// platform layout: the first 32-bit field and the two 16-bit fields least
// significant byte first, then the remaining eight bytes in their order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace QuarnLib::Toolkit {

class Guid {
 public:
  using ByteArray = std::array<std::uint8_t, 16>;

  // The all-zero identifier.
  Guid() = default;
  // From sixteen bytes in the platform layout.
  explicit Guid(const ByteArray& bytes) : bytes_(bytes) {}

  // A random (version 4) identifier from the cryptographic random source.
  static Guid NewGuid();
  // Parses 32 hex digits, optionally grouped 8-4-4-4-12 by hyphens and then
  // optionally enclosed in braces or parentheses. FormatException otherwise.
  static Guid Parse(std::string_view text);

  const ByteArray& ToByteArray() const noexcept { return bytes_; }
  // The hyphenated lower-case text form.
  std::string ToString() const;
  std::size_t GetHashCode() const noexcept;

  friend bool operator==(const Guid&, const Guid&) = default;

 private:
  ByteArray bytes_{};
};

}  // namespace QuarnLib::Toolkit

template <>
struct std::hash<QuarnLib::Toolkit::Guid> {
  std::size_t operator()(const QuarnLib::Toolkit::Guid& guid) const noexcept { return guid.GetHashCode(); }
};

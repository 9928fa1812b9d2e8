/*
 * Converts bytes to padded Base64 and back, checking length, alphabet and padding itself before
 * OpenSSL decodes a text.
 */
#include "model/Base64Codec.h"

#include <openssl/evp.h>

namespace QuarnLib {

namespace {
bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::string Base64Codec::Encode(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  // Each started group of 3 bytes takes 4 characters, so 4 bytes need 4 * ((4 + 2) / 3) = 8.
  std::string out(4 * ((size + 2) / 3), '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::string Base64Codec::Encode(std::string_view bytes) {
  return Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::optional<std::vector<std::uint8_t>> Base64Codec::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '=') {
      // Only the last one or two characters may be padding.
      if (i + 2 < text.size()) return std::nullopt;
      ++padding;
    } else if (!InAlphabet(c) || padding > 0) {
      // Nothing may follow a padding character, so "AB=C" fails here at the C.
      return std::nullopt;
    }
  }
  std::vector<std::uint8_t> out(3 * (text.size() / 4));
  if (text.empty()) return out;
  int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // OpenSSL counts padding as decoded zero bytes: "QQ==" gives 3, and taking off its 2 padding
  // characters leaves the 1 real byte.
  out.resize(static_cast<std::size_t>(written) - padding);
  return out;
}

}  // namespace QuarnLib

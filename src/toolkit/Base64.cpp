/*
 * Converts between bytes and Base64 text in chunks, using OpenSSL's block functions. Decode does
 * its own strict checks on length, alphabet and padding before the decoder sees the text, and
 * removes the padding bytes at the end.
 */
#include "toolkit/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "toolkit/ToolkitErrors.h"

namespace QuarnLib::Toolkit {
namespace {

// Chunks keep every OpenSSL call within its int lengths.
constexpr std::size_t EncodeChunk = 3 * 1024 * 1024;
// A multiple of four, so no group of characters is split between chunks. The encoding chunk is a
// multiple of three for a like reason: only the last chunk can produce padding.
constexpr std::size_t DecodeChunk = 4 * 1024 * 1024;

bool IsAlphabetCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Does not return; Decode relies on that to stop at the first failed check.
void Reject(const char* why) {
  throw Platform::FormatError(std::string("The text is not valid Base64: ") + why + ".");
}

}  // namespace

std::string Base64::Encode(ByteSpan bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += EncodeChunk) {
    const std::size_t length = std::min(EncodeChunk, bytes.size() - at);
    // EVP_EncodeBlock also writes a terminating zero that its result does not count, hence the
    // extra byte: 4 input bytes need 8 characters plus 1.
    std::string block((length + 2) / 3 * 4 + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(block.data()), bytes.data() + at,
                                        static_cast<int>(length));
    text.append(block.data(), static_cast<std::size_t>(written));
  }
  return text;
}

Bytes Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) Reject("its length is not a multiple of four");
  std::size_t padding = 0;
  // The length check has passed, so a text that is not empty has at least four characters and the
  // second last exists.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  const std::string_view body = text.substr(0, text.size() - padding);
  // Only the trailing pad characters are cut from body, so a pad character further forward fails
  // here, as does white space, which OpenSSL would partly tolerate.
  if (!std::all_of(body.begin(), body.end(), IsAlphabetCharacter)) Reject("it holds a character outside the alphabet");

  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t at = 0; at < text.size(); at += DecodeChunk) {
    const std::size_t length = std::min(DecodeChunk, text.size() - at);
    Bytes block(length / 4 * 3);
    const int written = EVP_DecodeBlock(block.data(), reinterpret_cast<const unsigned char*>(text.data() + at),
                                        static_cast<int>(length));
    if (written < 0) Reject("the decoder refused it");
    bytes.insert(bytes.end(), block.begin(), block.begin() + written);
  }
  // The decoder turns each pad character into a zero byte. "QQ==" decodes to 41 00 00, and
  // dropping two bytes leaves 41.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace QuarnLib::Toolkit

/*
 * Makes random version 4 identifiers and formats them as text.
 */
#include "platform/Guid.h"

#include <openssl/rand.h>

#include "platform/Errors.h"

namespace Platform {

GuidBytes NewGuid() {
  GuidBytes guid;
  if (RAND_bytes(guid.data(), static_cast<int>(guid.size())) != 1)
    throw InvalidOperation("the random source failed");
  // Keeps the low four random bits: 0xAB becomes 0x4B.
  guid[6] = static_cast<uint8_t>((guid[6] & 0x0F) | 0x40);  // version 4
  guid[8] = static_cast<uint8_t>((guid[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return guid;
}

std::string GuidText(const GuidBytes& guid) {
  static const char hex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < guid.size(); ++i) {
    // Dashes before these bytes group the 32 digits as 8-4-4-4-12, which gives the 36 characters
    // reserved.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += hex[guid[i] >> 4];
    text += hex[guid[i] & 0x0F];
  }
  return text;
}

}  // namespace Platform

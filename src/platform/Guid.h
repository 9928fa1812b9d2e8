// Globally unique identifiers: 16 random bytes (version 4), as the usual
// lower-case text "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Platform {

using GuidBytes = std::array<uint8_t, 16>;

GuidBytes NewGuid();
std::string GuidText(const GuidBytes& guid);
inline std::string NewGuidText() { return GuidText(NewGuid()); }

}  // namespace Platform

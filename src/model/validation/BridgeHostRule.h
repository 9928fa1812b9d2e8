// What a bridge host may hold: the one rule the login and the bridge form
// share, so the form refuses exactly what the login would refuse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QuarnLib::BridgeHostRule {

// Why the host cannot go into a bridge URL, or nothing when it can. Refused:
// an empty host, % escapes, a port ("name:81", "[::1]:81"; the port has its
// own field), white space, control characters or any of / ? # @ \ [ ],
// brackets around anything but an IPv6 address, and text with colons that is
// no IPv6 address. The reason starts in lower case ("it may not ...").
std::optional<std::string> Problem(std::string_view host);

// An IPv6 literal, bracketed or not.
bool IsIpv6(std::string_view host);

}  // namespace QuarnLib::BridgeHostRule

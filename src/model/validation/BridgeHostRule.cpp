/*
 * Decides whether a text can stand as the host of a bridge URL and gives the first reason why not.
 * Problem runs its tests in a fixed order: HoldsPort reads the first character, so the empty text
 * must be gone by then, and the later tests work on what Inner leaves once the brackets are off.
 * IsIpv6 strips and parses on its own, without Problem having run.
 */
#include "model/validation/BridgeHostRule.h"

#include <arpa/inet.h>

#include <algorithm>

#include "model/validation/ValidationRules.h"

namespace QuarnLib::BridgeHostRule {

namespace {

// Taken as unsigned, so the bytes of a UTF-8 name, 0x80 and up, do not count as below 0x20.
bool IsForbidden(unsigned char c) {
  if (c < 0x20 || c == 0x7f) return true;  // control characters
  switch (c) {
    case ' ': case '/': case '?': case '#': case '@': case '\\': case '[': case ']':
      return true;
    default:
      return false;
  }
}

bool IsIpv6Literal(std::string_view text) {
  in6_addr address{};
  // inet_pton needs a terminated string, which a view does not promise, hence the copy.
  return inet_pton(AF_INET6, std::string(text).c_str(), &address) == 1;
}

// "name:81" or "[::1]:81": a port written into the host.
bool HoldsPort(std::string_view host) {
  if (host.front() == '[') {
    auto close = host.find(']');
    return close != std::string_view::npos && close + 1 < host.size() && host[close + 1] == ':';
  }
  // Exactly one colon means a port, as in "name:81"; "::1" has two and goes on to the IPv6 test.
  return std::count(host.begin(), host.end(), ':') == 1;
}

bool IsBracketed(std::string_view host) { return host.size() >= 2 && host.front() == '[' && host.back() == ']'; }

std::string_view Inner(std::string_view host) {
  return IsBracketed(host) ? host.substr(1, host.size() - 2) : host;
}

}  // namespace

std::optional<std::string> Problem(std::string_view host) {
  if (host.empty()) return "it is empty";
  if (host.size() > ValidationRules::MaxHostBytes) return ValidationRules::HostTextProblem(host);
  // An escape would be decoded on the way and reach another host than the
  // one shown.
  if (host.find('%') != std::string_view::npos) return "it may not hold % escapes; enter the name or address as it is";
  if (HoldsPort(host)) return "it may not name a port; enter the port in its own field";
  const std::string_view inner = Inner(host);
  // "[]" passes the first empty test but has nothing inside.
  if (inner.empty()) return "it is empty";
  for (unsigned char c : inner)
    if (IsForbidden(c)) return "it may not hold white space, control characters or any of / ? # @ \\ [ ]";
  const bool colons = inner.find(':') != std::string_view::npos;
  if (IsBracketed(host) && !colons) return "only IPv6 addresses go in brackets";
  if (colons && !IsIpv6Literal(inner)) return "it is not a valid IPv6 address";
  return std::nullopt;
}

bool IsIpv6(std::string_view host) {
  const std::string_view inner = Inner(host);
  return inner.find(':') != std::string_view::npos && IsIpv6Literal(inner);
}

}  // namespace QuarnLib::BridgeHostRule

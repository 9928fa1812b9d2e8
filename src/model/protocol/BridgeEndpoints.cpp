#include "model/protocol/BridgeEndpoints.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>

#include "model/protocol/BridgeProtocol.h"
#include "platform/Errors.h"

namespace QuarnLib {

namespace {

bool IsForbidden(unsigned char c) {
  if (c < 0x20 || c == 0x7f) return true;  // control characters
  switch (c) {
    case ' ': case '/': case '?': case '#': case '@': case '\\': case '[': case ']':
      return true;
    default:
      return false;
  }
}

[[noreturn]] void Refuse(std::string_view why) {
  throw Platform::ArgumentError(std::string("The bridge host is not valid: ") + std::string(why));
}

bool IsIpv6Literal(std::string_view text) {
  in6_addr address{};
  return inet_pton(AF_INET6, std::string(text).c_str(), &address) == 1;
}

// "name:81" or "[::1]:81": a port written into the host.
bool HoldsPort(std::string_view host) {
  if (host.front() == '[') {
    auto close = host.find(']');
    return close != std::string_view::npos && close + 1 < host.size() && host[close + 1] == ':';
  }
  return std::count(host.begin(), host.end(), ':') == 1;
}

}  // namespace

std::string BridgeEndpoints::UrlHost(std::string_view host) {
  if (host.empty()) Refuse("it is empty");
  // An escape would be decoded on the way and reach another host than the
  // one shown.
  if (host.find('%') != std::string_view::npos) Refuse("it may not hold % escapes; enter the name or address as it is");
  if (HoldsPort(host)) Refuse("it may not name a port; enter the port in its own field");
  bool bracketed = host.size() >= 2 && host.front() == '[' && host.back() == ']';
  std::string_view inner = bracketed ? host.substr(1, host.size() - 2) : host;
  if (inner.empty()) Refuse("it is empty");
  for (unsigned char c : inner)
    if (IsForbidden(c)) Refuse("it may not hold white space, control characters or any of / ? # @ \\ [ ]");
  bool ipv6 = inner.find(':') != std::string_view::npos;
  if (bracketed && !ipv6) Refuse("only IPv6 addresses go in brackets");
  if (!ipv6) return std::string(inner);
  if (!IsIpv6Literal(inner)) Refuse("it is not a valid IPv6 address");
  std::string urlHost;
  urlHost.reserve(inner.size() + 2);
  urlHost.append(1, '[').append(inner).append(1, ']');
  return urlHost;
}

BridgeEndpoints BridgeEndpoints::Build(bool useSsl, std::string_view host, int32_t port) {
  if (port < 1 || port > 65535) throw Platform::ArgumentError("The bridge port must lie between 1 and 65535");
  auto scheme = useSsl ? BridgeProtocol::SecureScheme : BridgeProtocol::PlainScheme;
  auto urlHost = UrlHost(host);
  return BridgeEndpoints{
      fmt::format(fmt::runtime(BridgeProtocol::InvokeEndpointTemplate), scheme, urlHost, port),
      fmt::format(fmt::runtime(BridgeProtocol::QueryEndpointTemplate), scheme, urlHost, port)};
}

}  // namespace QuarnLib

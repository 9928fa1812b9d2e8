/*
 * Turns a TLS flag, a host and a port into the invoke and query URLs. Both inputs are checked
 * before any text is formatted, and a refusal leaves as an ArgumentError.
 */
#include "model/protocol/BridgeEndpoints.h"

#include <fmt/format.h>

#include "model/protocol/BridgeProtocol.h"
#include "model/validation/BridgeHostRule.h"
#include "model/validation/ValidationRules.h"
#include "platform/Errors.h"

namespace QuarnLib {

namespace {

[[noreturn]] void Refuse(std::string_view why) {
  throw Platform::ArgumentError(std::string("The bridge host is not valid: ") + std::string(why));
}

}  // namespace

std::string BridgeEndpoints::UrlHost(std::string_view host) {
  if (auto why = BridgeHostRule::Problem(host)) Refuse(*why);
  // A host that already starts with a bracket is returned unchanged, so it is not wrapped twice:
  // ::1 becomes [::1]. Without brackets, the colons inside the address could not be told from the
  // one before the port.
  if (host.front() == '[' || !BridgeHostRule::IsIpv6(host)) return std::string(host);
  std::string urlHost;
  urlHost.reserve(host.size() + 2);
  urlHost.append(1, '[').append(host).append(1, ']');
  return urlHost;
}

BridgeEndpoints BridgeEndpoints::Build(bool useSsl, std::string_view host, int32_t port) {
  if (!ValidationRules::IsPort(port)) throw Platform::ArgumentError("The bridge port must lie between 1 and 65535");
  auto scheme = useSsl ? BridgeProtocol::SecureScheme : BridgeProtocol::PlainScheme;
  auto urlHost = UrlHost(host);
  return BridgeEndpoints{
      fmt::format(fmt::runtime(BridgeProtocol::InvokeEndpointTemplate), scheme, urlHost, port),
      fmt::format(fmt::runtime(BridgeProtocol::QueryEndpointTemplate), scheme, urlHost, port)};
}

}  // namespace QuarnLib

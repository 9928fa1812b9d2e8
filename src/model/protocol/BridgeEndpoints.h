// The two endpoint URLs of a bridge, built from a scheme chosen by the TLS
// flag, the host and the port. The host is checked before it goes into a
// URL, so a profile cannot smuggle a path, a query or credentials in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QuarnLib {

struct BridgeEndpoints {
  std::string InvokeUrl;
  std::string QueryUrl;

  // ArgumentError for a host BridgeHostRule refuses (saying why) or a port
  // outside 1..65535. An IPv6 literal is put in brackets.
  static BridgeEndpoints Build(bool useSsl, std::string_view host, int32_t port);
  // The host as it goes into a URL (checked, IPv6 literals bracketed).
  static std::string UrlHost(std::string_view host);
};

}  // namespace QuarnLib

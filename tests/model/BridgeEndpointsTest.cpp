// Endpoint URLs: scheme by the TLS flag, hosts checked before they go into a URL.
#include <gtest/gtest.h>

#include "model/protocol/BridgeEndpoints.h"
#include "platform/Errors.h"

using namespace QuarnLib;

namespace {

TEST(BridgeEndpointsTest, BuildsBothUrlsFromSchemeHostAndPort) {
  struct Case {
    bool UseSsl;
    const char* Host;
    int Port;
    const char* Invoke;
    const char* Query;
  };
  const Case cases[] = {
      {false, "bridge.example", 12345, "http://bridge.example:12345/bridge/invoke",
       "http://bridge.example:12345/bridge/query"},
      {true, "10.0.0.7", 443, "https://10.0.0.7:443/bridge/invoke", "https://10.0.0.7:443/bridge/query"},
      {false, "::1", 8080, "http://[::1]:8080/bridge/invoke", "http://[::1]:8080/bridge/query"},
      {false, "[fe80::1]", 1, "http://[fe80::1]:1/bridge/invoke", "http://[fe80::1]:1/bridge/query"},
  };
  for (const auto& c : cases) {
    auto endpoints = BridgeEndpoints::Build(c.UseSsl, c.Host, c.Port);
    EXPECT_EQ(endpoints.InvokeUrl, c.Invoke) << c.Host;
    EXPECT_EQ(endpoints.QueryUrl, c.Query) << c.Host;
  }
}

TEST(BridgeEndpointsTest, RefusesHostsThatWouldChangeTheUrl) {
  const char* hostile[] = {"",           "evil.example/path", "a?b=1", "a#frag",    "user:pw@host", "two words",
                           "tab\there", "line\nbreak",      "nul\x01", "back\\slash", "[bracketed]", "half]",
                           "[]"};
  for (const char* host : hostile)
    EXPECT_THROW(BridgeEndpoints::Build(false, host, 12345), Platform::ArgumentError) << host;
}

TEST(BridgeEndpointsTest, RefusesPortsOutsideTheTcpRange) {
  for (int port : {0, -1, 65536})
    EXPECT_THROW(BridgeEndpoints::Build(false, "host", port), Platform::ArgumentError) << port;
  EXPECT_NO_THROW(BridgeEndpoints::Build(false, "host", 65535));
}

}  // namespace

// Endpoint URLs: scheme by the TLS flag, hosts checked before they go into a URL.
#include <gtest/gtest.h>

#include "model/protocol/BridgeEndpoints.h"
#include "platform/Errors.h"

using namespace QuarnLib;

namespace {

// Checks the invoke and query URLs that BridgeEndpoints::Build makes from a TLS flag, a host and a
// port, and the input it refuses with an ArgumentError. The first test compares whole URLs; the
// others cover refused hosts and ports, one of them by the reason given in the message. The cases
// share no state, so their order does not matter.
TEST(BridgeEndpointsTest, BuildsBothUrlsFromSchemeHostAndPort) {
  struct Case {
    bool UseSsl;
    const char* Host;
    int Port;
    const char* Invoke;
    const char* Query;
  };
  // An IPv6 address needs brackets in a URL, because its colons would run into the one before the
  // port: "::1" with 8080 becomes "[::1]:8080". "[fe80::1]" already has brackets and gets no
  // second pair. The port is written even where it is the scheme's default, as with 443 and 80.
  const Case cases[] = {
      {false, "bridge.example", 12345, "http://bridge.example:12345/bridge/invoke",
       "http://bridge.example:12345/bridge/query"},
      {true, "10.0.0.7", 443, "https://10.0.0.7:443/bridge/invoke", "https://10.0.0.7:443/bridge/query"},
      {false, "::1", 8080, "http://[::1]:8080/bridge/invoke", "http://[::1]:8080/bridge/query"},
      {false, "[fe80::1]", 1, "http://[fe80::1]:1/bridge/invoke", "http://[fe80::1]:1/bridge/query"},
      {false, "::ffff:10.0.0.7", 80, "http://[::ffff:10.0.0.7]:80/bridge/invoke",
       "http://[::ffff:10.0.0.7]:80/bridge/query"},
  };
  for (const auto& c : cases) {
    auto endpoints = BridgeEndpoints::Build(c.UseSsl, c.Host, c.Port);
    EXPECT_EQ(endpoints.InvokeUrl, c.Invoke) << c.Host;
    EXPECT_EQ(endpoints.QueryUrl, c.Query) << c.Host;
  }
}

TEST(BridgeEndpointsTest, RefusesHostsThatWouldChangeTheUrl) {
  // In a URL "/", "?" and "#" end the host, and "@" turns the text before it into user
  // information. Brackets are accepted only around an IPv6 address, so "[bracketed]" and "[]" fail
  // although "[fe80::1]" passes above.
  const char* hostile[] = {"",           "evil.example/path", "a?b=1", "a#frag",    "user:pw@host", "two words",
                           "tab\there", "line\nbreak",      "nul\x01", "back\\slash", "[bracketed]", "half]",
                           "[]"};
  for (const char* host : hostile)
    EXPECT_THROW(BridgeEndpoints::Build(false, host, 12345), Platform::ArgumentError) << host;
}

TEST(BridgeEndpointsTest, RefusesEscapesAndPortsInTheHostSayingWhy) {
  struct Case {
    const char* Host;
    const char* Reason;
  };
  // A single colon, or one after a closing bracket, is reported as a port; "a:b:c" has two and is
  // judged as an IPv6 address instead. "fe80::1%25eth0" is reported for its escape, not for its
  // colons.
  const Case cases[] = {
      // An escape would be decoded on the way to another host than the one shown.
      {"127%2e0%2e0%2e1", "it may not hold % escapes"},
      {"bridge%2eexample", "it may not hold % escapes"},
      {"fe80::1%25eth0", "it may not hold % escapes"},
      {"host:81", "it may not name a port; enter the port in its own field"},
      {"10.0.0.7:8080", "it may not name a port; enter the port in its own field"},
      {"[::1]:81", "it may not name a port; enter the port in its own field"},
      {"a:b:c", "it is not a valid IPv6 address"},
      {"[1:2]", "it is not a valid IPv6 address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Host);
    try {
      BridgeEndpoints::Build(false, c.Host, 12345);
      ADD_FAILURE() << "accepted";
    } catch (const Platform::ArgumentError& error) {
      // Searching backwards from position 0 can match only at the start, so this tests a prefix
      // and leaves the rest of the message open.
      EXPECT_EQ(std::string(error.what()).rfind(std::string("The bridge host is not valid: ") + c.Reason, 0), 0u)
          << error.what();
    }
  }
}

TEST(BridgeEndpointsTest, RefusesPortsOutsideTheTcpRange) {
  for (int port : {0, -1, 65536})
    EXPECT_THROW(BridgeEndpoints::Build(false, "host", port), Platform::ArgumentError) << port;
  // Together with 65536 above this fixes the upper edge of the range; port 1 in the first test and
  // 0 here fix the lower one.
  EXPECT_NO_THROW(BridgeEndpoints::Build(false, "host", 65535));
}

}  // namespace

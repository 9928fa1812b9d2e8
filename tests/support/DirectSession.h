// The bridge login and a database connect sent synchronously with the
// commands the app sends, for tests that start on a database tree rather
// than walking the connection screens: the tokens land where the app keeps
// them. A refusal throws with the bridge's message.
#pragma once

#include <memory>
#include <string>

namespace QuarnLib {
class BridgeCommand;
}

namespace QuarnTest {

class TestBridge;

class DirectSession {
 public:
  // Points the executor at the bridge and logs in (LoginToken).
  static void LogIn(const TestBridge& bridge, const std::string& user, const std::string& password);
  // Sends a connect command built by the kind's builder (ConnectionToken).
  static void Connect(const std::shared_ptr<QuarnLib::BridgeCommand>& connect);
};

}  // namespace QuarnTest

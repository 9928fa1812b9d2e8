// The in-process start of the node factory: the bridge login through the
// in-process dispatcher with the build's in-process login text.
#pragma once

namespace QuarnLib {

class InProcessStart {
 public:
  // Runs the login synchronously. A successful answer whose first data
  // element is a text sets the bridge login token; a successful answer
  // without one is a protocol fault, shown, and the token stays as it was. A
  // failed answer leaves the token too (the executor has shown it).
  static void Login();
};

}  // namespace QuarnLib

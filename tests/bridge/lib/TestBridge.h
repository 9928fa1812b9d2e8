// A bridge peer on loopback for the tests: a small HTTP server (127.0.0.1, a
// free port, TCP_NODELAY) whose invoke and query endpoints hand each request
// to the project's BridgeDispatcher over a registry of operations. Started
// by the constructor, stopped by the destructor.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}
namespace Platform {
class BridgeOperationRegistry;
}
namespace QuarnLib {
class BridgeProfile;
}

namespace QuarnTest {

class TestBridge {
 public:
  // `operations` must outlive the bridge. Port 0 takes a free port;
  // another port that cannot be bound is an error.
  explicit TestBridge(const Platform::BridgeOperationRegistry& operations, int port = 0);
  ~TestBridge();
  TestBridge(const TestBridge&) = delete;
  TestBridge& operator=(const TestBridge&) = delete;

  std::string Host() const { return "127.0.0.1"; }
  int Port() const { return port_; }
  // A profile addressing this bridge (plain HTTP) with the given timeout.
  QuarnLib::BridgeProfile Profile(int timeoutSeconds = 10) const;

  // Every following request is answered with this status and body instead
  // of the dispatcher's answer, until cleared.
  void AnswerRaw(int status, std::string body);
  void ClearRawAnswer();
  // Every following request is answered with status 200 and a chunked body
  // that never ends (until the client lets go or the bridge stops).
  void AnswerEndlessly();
  // Requests wait, unanswered, until released (or until the bridge stops).
  void HoldAnswers();
  // Lets the held requests go and returns once each has been answered.
  void ReleaseAnswers();

  // Requests served so far.
  int Requests() const;
  // The bodies of the query requests served so far, in order.
  std::vector<std::string> QueryBodies() const;

 private:
  std::string Answer(const std::string& path, const std::string& body, int& status);
  // Waits while answers are held; true when this request was held.
  bool WaitWhileHeld();
  void EndHeld();
  // Counts the request when it is to be answered endlessly.
  bool TakeEndless();

  const Platform::BridgeOperationRegistry& operations_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool holding_ = false;
  int held_ = 0;
  bool stopping_ = false;
  bool endless_ = false;
  std::optional<std::pair<int, std::string>> raw_;
  int requests_ = 0;
  std::vector<std::string> queryBodies_;
};

// A port on 127.0.0.1 that nothing listens on (for refused connections).
int UnusedLoopbackPort();

}  // namespace QuarnTest

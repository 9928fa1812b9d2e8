/*
 * Runs an HTTP server on its own thread and lets a test steer how it answers. A request is first
 * checked for the endless mode; otherwise Answer may hold it, records it, and returns either the
 * raw answer or the dispatcher's. The test thread and the server's threads share the mode flags
 * and counters under one mutex. One condition variable serves both directions: it wakes held
 * requests, and tells ReleaseAnswers when they are done.
 */
#include "bridge/lib/TestBridge.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "model/protocol/BridgeDispatcher.h"
#include "model/store/BridgeProfile.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/HttpTransport.h"
#include "records/bridge/DataQueryRequest.h"
#include "records/bridge/InvokeResponse.h"
#include "records/bridge/MethodCallRequest.h"
#include "records/bridge/QueryResponse.h"
#include "platform/Errors.h"
#include "platform/Record.h"

namespace QuarnTest {

using QuarnLib::BridgeDispatcher;
namespace Protocol = QuarnLib::BridgeProtocol;

TestBridge::TestBridge(const Platform::BridgeOperationRegistry& operations, int port)
    : operations_(operations), server_(std::make_unique<httplib::Server>()) {
  server_->set_tcp_nodelay(true);
  server_->set_keep_alive_max_count(1000000);
  // The destructor may have to wait for idle connections, so this one second also bounds that
  // delay.
  server_->set_keep_alive_timeout(1);
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    // Tested before Answer, so the endless mode wins over a raw answer and over holding, and its
    // query bodies are not recorded.
    if (TakeEndless()) {
      response.set_chunked_content_provider(std::string(Protocol::MediaType), [this](size_t offset, httplib::DataSink& sink) {
        // Opens a JSON string that the filler never closes, so the client cannot complete the
        // document however much it reads.
        static const std::string start = R"({"Success":true,"Data":[")";
        static const std::string filler(16 * 1024, 'x');
        // A little slower than loopback allows, so that a client without a
        // limit fills its memory slowly until its timeout.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        {
          std::lock_guard lock(mutex_);
          // Returning false ends the transfer; otherwise this worker would keep sending and the
          // server's stop would wait for it.
          if (stopping_) return false;
        }
        // `offset` counts the bytes already sent, so the opening goes out once and filler follows.
        const auto& chunk = offset == 0 ? start : filler;
        return sink.write(chunk.data(), chunk.size());
      });
      return;
    }
    int status = 200;
    auto body = Answer(request.path, request.body, status);
    response.status = status;
    response.set_content(body, std::string(Protocol::MediaType));
  };
  server_->Post(std::string(Protocol::InvokePath), handler);
  server_->Post(std::string(Protocol::QueryPath), handler);
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else if (server_->bind_to_port("127.0.0.1", port)) {
    port_ = port;
  }
  // Catches both failures: bind_to_any_port returns a negative value, and a given port that cannot
  // be bound leaves `port_` at 0.
  if (port_ <= 0) throw std::runtime_error("the test bridge could not bind a loopback port");
  // listen_after_bind blocks until the server stops, hence the thread. Binding has already
  // happened, so the port is settled before the thread starts.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() only reaches a server that is already running.
  while (!server_->is_running()) std::this_thread::yield();
}

TestBridge::~TestBridge() {
  // The server's stop waits for open keep-alive connections: the test
  // thread's client lets go of its own, and idle ones time out after a
  // second.
  QuarnLib::CurlTransport::CloseThreadConnections();
  {
    // Must come before the server's stop, which waits for its workers: held requests and endless
    // bodies only let go once they see this flag.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

QuarnLib::BridgeProfile TestBridge::Profile(int timeoutSeconds) const {
  QuarnLib::BridgeProfile profile;
  profile.Host = Host();
  profile.Port = port_;
  profile.UseSsl = false;
  profile.UserName = "tester";
  profile.Timeout = timeoutSeconds;
  return profile;
}

void TestBridge::AnswerRaw(int status, std::string body) {
  std::lock_guard lock(mutex_);
  raw_ = std::make_pair(status, std::move(body));
}

// Ends the raw and the endless mode for new requests. Holding is left as it is, and an endless
// body already under way goes on until the client leaves or the bridge stops.
void TestBridge::ClearRawAnswer() {
  std::lock_guard lock(mutex_);
  raw_.reset();
  endless_ = false;
}

void TestBridge::AnswerEndlessly() {
  std::lock_guard lock(mutex_);
  endless_ = true;
}

bool TestBridge::TakeEndless() {
  std::lock_guard lock(mutex_);
  // Counted here because an endless request never reaches Answer, where the others are counted.
  if (endless_) ++requests_;
  return endless_;
}

void TestBridge::HoldAnswers() {
  std::lock_guard lock(mutex_);
  holding_ = true;
}

// With two requests held, `held_` is 2. Clearing `holding_` wakes both, each runs through Answer
// and lowers the count, and the wait below ends at 0. The wait gives up the mutex meanwhile, which
// those requests need to go on.
void TestBridge::ReleaseAnswers() {
  std::unique_lock lock(mutex_);
  holding_ = false;
  released_.notify_all();
  // The held requests are answered (and recorded by the scripted server)
  // before the test goes on to look at them.
  released_.wait(lock, [this] { return held_ == 0 || stopping_; });
}

int TestBridge::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::string> TestBridge::QueryBodies() const {
  std::lock_guard lock(mutex_);
  return queryBodies_;
}

bool TestBridge::WaitWhileHeld() {
  std::unique_lock lock(mutex_);
  if (!holding_) return false;
  // Raised under the same lock that saw `holding_`, so ReleaseAnswers cannot miss a request that
  // is about to wait.
  ++held_;
  released_.wait(lock, [this] { return !holding_ || stopping_; });
  return true;
}

void TestBridge::EndHeld() {
  {
    std::lock_guard lock(mutex_);
    --held_;
  }
  // Must notify all: held requests and ReleaseAnswers wait on the same variable, and a single
  // wake-up could reach the wrong one.
  released_.notify_all();
}

std::string TestBridge::Answer(const std::string& path, const std::string& body, int& status) {
  // Lowers `held_` on every way out, the raw answer and the 400 included. It runs after the
  // returned text is built, and after the inner block has released the mutex that EndHeld locks
  // again.
  struct HeldEnd {
    TestBridge* bridge;
    ~HeldEnd() {
      if (bridge) bridge->EndHeld();
    }
  } heldEnd{WaitWhileHeld() ? this : nullptr};
  {
    std::lock_guard lock(mutex_);
    ++requests_;
    // Recorded before parsing, so a body that turns out to be unreadable is kept too.
    if (path == Protocol::QueryPath) queryBodies_.push_back(body);
    if (raw_) {
      status = raw_->first;
      return raw_->second;
    }
  }
  // Parsing without exceptions marks bad JSON as discarded; the throw inside the try then turns it
  // into the same 400 answer as a record that cannot be read.
  auto json = Platform::Value::parse(body, nullptr, false);
  try {
    if (json.is_discarded()) throw Platform::FormatError("The request is not valid JSON");
    if (path == Protocol::QueryPath) {
      auto request = Platform::ReadRecord<QuarnLib::Bridge::DataQueryRequest>(json);
      return Platform::ToJsonText(BridgeDispatcher::Query(*request, operations_));
    }
    auto request = Platform::ReadRecord<QuarnLib::Bridge::MethodCallRequest>(json);
    return Platform::ToJsonText(BridgeDispatcher::Invoke(*request, operations_));
  } catch (const std::exception& e) {
    // A request the bridge cannot read: a failed answer with status 400.
    status = 400;
    QuarnLib::Bridge::InvokeResponse answer;
    answer.Success = false;
    answer.Message = e.what();
    return Platform::ToJsonText(answer);
  }
}

// Binds to port 0 so that the system picks a free port, reads the choice back with getsockname and
// closes the socket without ever listening. The close comes before the check, so the descriptor is
// released on failure as well.
int UnusedLoopbackPort() {
  int socketId = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socketId < 0) throw std::runtime_error("no socket for a free port");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  int port = -1;
  if (::bind(socketId, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(socketId);
  if (port <= 0) throw std::runtime_error("no free loopback port");
  return port;
}

}  // namespace QuarnTest

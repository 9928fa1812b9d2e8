/*
 * Sends one request by either of two roads and hands back the same response type, so test cases
 * need not know which was taken. In process, the request record goes straight to the dispatcher;
 * over HTTP it is turned into JSON, posted to a test bridge owned by the object, and the reply is
 * parsed back into a record.
 */
#include "BridgeRoads.h"

#include <httplib.h>

#include <stdexcept>

#include "bridge/lib/TestBridge.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "platform/Guid.h"
#include "platform/Record.h"

namespace QuarnTest {

namespace Protocol = QuarnLib::BridgeProtocol;

namespace {

// One template serves both request types, as they share these four fields; each request gets a
// fresh Id.
template <class Request>
Request Named(const std::string& type, const std::string& method, std::vector<Platform::Value> parameters) {
  Request request;
  request.Id = Platform::NewGuidText();
  request.TypeName = type;
  request.MethodName = method;
  request.Parameters = std::move(parameters);
  return request;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Road road) { return out << (road == Road::Http ? "Http" : "InProcess"); }

BridgeRoads::BridgeRoads(Road road, const Platform::BridgeOperationRegistry& operations)
    : road_(road), operations_(operations) {
  // The bridge exists on the Http road only, and serves the caller's registry by reference, so
  // that registry must outlive this object.
  if (road_ == Road::Http) bridge_ = std::make_unique<TestBridge>(operations_);
}

// Defaulted here, where TestBridge is a complete type, as the unique_ptr needs that to delete it.
BridgeRoads::~BridgeRoads() = default;

std::string BridgeRoads::Post(const std::string& path, const std::string& body) {
  httplib::Client client(bridge_->Host(), bridge_->Port());
  client.set_read_timeout(60, 0);
  auto answer = client.Post(path, body, std::string(Protocol::MediaType));
  // Raised when no response came back at all, so a dead bridge shows as an exception rather than
  // as an empty answer.
  if (!answer) throw std::runtime_error("the test bridge did not answer");
  return answer->body;
}

QuarnLib::Bridge::InvokeResponse BridgeRoads::Invoke(const std::string& type, const std::string& method,
                                                     std::vector<Platform::Value> parameters) {
  auto request = Named<QuarnLib::Bridge::MethodCallRequest>(type, method, std::move(parameters));
  if (road_ == Road::InProcess) return QuarnLib::BridgeDispatcher::Invoke(request, operations_);
  auto text = Post(std::string(Protocol::InvokePath), Platform::ToJsonText(request));
  return *Platform::ReadRecord<QuarnLib::Bridge::InvokeResponse>(Platform::Value::parse(text));
}

// The caller's PageSize is sent as it stands; the overload below sets -1 to ask for all rows.
QuarnLib::Bridge::QueryResponse BridgeRoads::Query(const QuarnLib::Bridge::DataQueryRequest& request) {
  if (road_ == Road::InProcess) return QuarnLib::BridgeDispatcher::Query(request, operations_);
  auto text = Post(std::string(Protocol::QueryPath), Platform::ToJsonText(request));
  return *Platform::ReadRecord<QuarnLib::Bridge::QueryResponse>(Platform::Value::parse(text));
}

QuarnLib::Bridge::QueryResponse BridgeRoads::Query(const std::string& type, const std::string& method,
                                                   std::vector<Platform::Value> parameters) {
  auto request = Named<QuarnLib::Bridge::DataQueryRequest>(type, method, std::move(parameters));
  request.PageSize = -1;
  return Query(request);
}

}  // namespace QuarnTest

// The bridge's request handling, present in the app for the in-process
// setting (and serving the test bridge): it resolves the named operation in
// the bridge-operation registry (an allow-list: nothing else is callable),
// calls it with the request's parameters and turns what it returns into an
// answer. A query result is kept in the shared cache under the answer's Id,
// the operation and the token the request carries first (its login), so
// later page requests of the same login with that Id do not run the
// operation again, and no other login is served its rows.
// Neither request operation throws: every failure is reported in the answer.
#pragma once

#include <string>
#include <vector>

#include "platform/Value.h"

namespace Platform {
class BridgeOperationRegistry;
}

namespace QuarnLib {

namespace Bridge {
class MethodCallRequest;
class DataQueryRequest;
class InvokeResponse;
class QueryResponse;
}  // namespace Bridge

class BridgeDispatcher {
 public:
  static Bridge::InvokeResponse Invoke(const Bridge::MethodCallRequest& request);
  static Bridge::InvokeResponse Invoke(const Bridge::MethodCallRequest& request, const Platform::BridgeOperationRegistry& operations);
  static Bridge::QueryResponse Query(const Bridge::DataQueryRequest& request);
  static Bridge::QueryResponse Query(const Bridge::DataQueryRequest& request, const Platform::BridgeOperationRegistry& operations);

  // The dispatcher's own operations, callable by name like any other.
  static bool AlwaysTrue();
  static std::string FixedTextFor(const Platform::Value& ignored);
  static std::string FixedText();
  // The parsed four-part version, preceded by a note when it differs from
  // the dispatcher's own version, then the own version.
  static std::vector<std::string> CompareVersion(const std::string& version);

  // Registers the four operations above under the dispatcher's type name.
  static void RegisterOperations(Platform::BridgeOperationRegistry& operations);
};

// The bridge operations of this area: the dispatcher's four and the
// in-process login. Called once at start-up, and in test set-up.
void RegisterBridgeOperations(Platform::BridgeOperationRegistry& operations);

}  // namespace QuarnLib

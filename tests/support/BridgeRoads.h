// Asks a registry of bridge operations the way the app does: through the
// in-process dispatcher, or as JSON over HTTP to a loopback test bridge
// serving the same registry. Tests run the same cases on both roads and
// expect the same answers.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "records/bridge/DataQueryRequest.h"
#include "records/bridge/InvokeResponse.h"
#include "records/bridge/QueryResponse.h"
#include "platform/Value.h"

namespace Platform {
class BridgeOperationRegistry;
}

namespace QuarnTest {

class TestBridge;

enum class Road { InProcess, Http };
std::ostream& operator<<(std::ostream& out, Road road);

class BridgeRoads {
 public:
  BridgeRoads(Road road, const Platform::BridgeOperationRegistry& operations);
  ~BridgeRoads();

  QuarnLib::Bridge::InvokeResponse Invoke(const std::string& type, const std::string& method,
                                          std::vector<Platform::Value> parameters);
  // All rows unless a page size is given.
  QuarnLib::Bridge::QueryResponse Query(const QuarnLib::Bridge::DataQueryRequest& request);
  QuarnLib::Bridge::QueryResponse Query(const std::string& type, const std::string& method,
                                        std::vector<Platform::Value> parameters);

 private:
  std::string Post(const std::string& path, const std::string& body);

  Road road_;
  const Platform::BridgeOperationRegistry& operations_;
  std::unique_ptr<TestBridge> bridge_;
};

}  // namespace QuarnTest

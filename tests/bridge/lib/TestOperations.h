// The operations the test bridge and the in-process tests register with the
// dispatcher's allow-list: data operations (a list, a scalar, a failure, a
// table, a set of tables, a set with a message, a counted query, generated
// rows) and a small database (connect with the encrypted password, then a
// query on the connection token).
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Platform {
class BridgeOperationRegistry;
class DataSet;
}

namespace QuarnTest {

class TestOperations {
 public:
  // Operation type names.
  static constexpr const char* DataType = "QuarnTest.Data";
  static constexpr const char* DatabaseType = "QuarnTest.Database";

  // What the test database accepts at connect.
  static constexpr const char* DatabaseUser = "reader";
  static constexpr const char* DatabasePassword = "s3cret pässwörd";
  static constexpr const char* DatabaseName = "shop";
  // The HTTP bridge's own login: this user with the Base64 of this password.
  static constexpr const char* BridgeUser = "tester";
  static constexpr const char* BridgePassword = "bridge-pass";

  // The data and database operations. `this` must outlive the registration.
  void Register(Platform::BridgeOperationRegistry& operations);
  // What a bridge peer serves: the dispatcher's own operations, its login
  // (BridgeUser / Base64 of BridgePassword) and the operations above.
  void RegisterBridgePeer(Platform::BridgeOperationRegistry& operations);

  // Calls of the counted query operation (QuarnTest.Data.Counted and
  // QuarnTest.Database.Customers).
  int CountedCalls() const { return counted_.load(); }

 private:
  std::string Connect(const std::string& user, const std::string& database, const std::string& encryptedPassword,
                       const std::string& loginToken);
  void CheckConnection(const std::string& token) const;

  std::atomic<int> counted_{0};
  mutable std::mutex mutex_;
  std::set<std::string> connections_;
  std::vector<std::shared_ptr<Platform::DataSet>> keptSets_;
};

}  // namespace QuarnTest

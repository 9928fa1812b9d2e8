// A scripted SQL Server behind the test bridge: no server runs; every SQL
// Server operation is answered from a small catalogue given as data (one
// JSON file per node query, plus one file of command answers) and every
// request is recorded so tests can check the exact commands sent.
//
// Query files: <Type>.<Method>.json = {"Columns": [[name, kind]...], "Rows":
// [[values]...]} with kind Text, Number or Flag, and optionally "Refusals":
// [{"When": text, "Failure": message}...]: a request whose first parameter
// contains the text fails with the message (as a server refuses a
// statement). answers.json: {"<Type>.<Method>": {"Data": [items]} or
// {"Failure": message}}; the key "NodeScript" answers the node command of
// every type that has queries.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Value.h"

namespace Platform {
class BridgeOperationRegistry;
}

namespace QuarnTest {

class ScriptedSqlServer {
 public:
  // What the scripted server accepts at connect.
  static constexpr const char* User = "sa";
  static constexpr const char* Password = "Str0ng pässwörd";

  struct Request {
    std::string Type;
    std::string Method;
    // Without the connection token (connect: as sent, password decrypted).
    std::vector<Platform::Value> Parameters;
  };

  // Reads the catalogue from `folder` (the fixture folder by default).
  explicit ScriptedSqlServer(std::string folder = DefaultFolder());
  static std::string DefaultFolder();

  // The connect, every query file, every answer and the node commands.
  // `this` must outlive the registration.
  void Register(Platform::BridgeOperationRegistry& operations);

  // Every request so far, in order; and only those of one type and method.
  std::vector<Request> Requests() const;
  std::vector<Request> RequestsOf(std::string_view type, std::string_view method) const;
  void ClearRequests();
  // From now on `type`.`method` fails with `message` (empty: answers again).
  void SetFailure(const std::string& type, const std::string& method, const std::string& message);
  // The query files' operations ("Type.Method").
  std::vector<std::string> Queries() const;

 private:
  Platform::Value Connect(const std::vector<Platform::Value>& arguments);
  void Record(const std::string& type, const std::string& method, const std::vector<Platform::Value>& arguments);
  // Throws the failure of the file's first refusal that `arguments` meet.
  static void CheckRefusals(const Platform::Value& file, const std::vector<Platform::Value>& arguments);

  std::string folder_;
  std::map<std::string, Platform::Value> queries_;
  Platform::Value answers_;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::set<std::string> connections_;
  std::map<std::string, std::string> failures_;
};

}  // namespace QuarnTest

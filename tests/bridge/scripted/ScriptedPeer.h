// A scripted database server behind the test bridge, for a kind with no
// server here: every operation is answered from a small catalogue given as
// data (one JSON file per node query, plus one file of command answers) and
// every request is recorded so tests can check the exact commands sent.
//
// Query files: <Type>.<Method>.json = {"Columns": [[name, kind]...], "Rows":
// [[values]...]} with kind Text, Number, Flag, Date or DateTime answer the
// same rows whatever the parameters. A file that names its parameters answers by them:
// {"Parameters": [names...], "Columns": [...], "Answers": [{"Parameters":
// [values...], "Rows": [...]}...]}, an answer with "Columns" of its own
// answering with those; parameters matching no answer are a
// failure naming the operation, never an empty table. Either form may add
// "Refusals": [{"When": text, "Failure": message}...]: a request whose first
// parameter contains the text fails with the message, as a server refuses a
// statement (a duplicate key, say). A file with "Statements" answers the
// kind's runs of a text (see ScriptedAnswers.h). answers.json:
// {"<Type>.<Method>": {"Data": [items]} or {"Failure": message}}; the key
// "NodeScript" answers the node command of every type that has queries.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridge/scripted/ScriptedKind.h"
#include "platform/Value.h"

namespace Platform {
class BridgeOperationRegistry;
}

namespace QuarnTest {

class LoginTokens;

class ScriptedPeer {
 public:
  struct Request {
    std::string Type;
    std::string Method;
    // Without the connection token (connect: as sent without the login
    // token, secrets decrypted).
    std::vector<Platform::Value> Parameters;
  };

  // Reads the kind's catalogue from `folder` (its fixture folder when
  // empty). With `tokens`, a connect must carry a login token they issued,
  // and the connection token it answers is bound to that login.
  explicit ScriptedPeer(const ScriptedKind& kind, std::shared_ptr<LoginTokens> tokens = nullptr,
                        std::string folder = {});
  virtual ~ScriptedPeer() = default;
  static std::string FixtureFolder(const ScriptedKind& kind);

  // The folder whose files a database-file kind may open (nothing before).
  void ServeFiles(std::string root);

  // The connect, every query file, every answer and the node commands; and
  // each of `expected` ("Type.Method") that has none, as a recorded failure
  // naming it. `this` must outlive the registration.
  void Register(Platform::BridgeOperationRegistry& operations, const std::vector<std::string>& expected = {});

  // Every request so far, in order; and only those of one type and method.
  std::vector<Request> Requests() const;
  std::vector<Request> RequestsOf(std::string_view type, std::string_view method) const;
  void ClearRequests();
  // From now on `type`.`method` fails with `message` (empty: answers again).
  void SetFailure(const std::string& type, const std::string& method, const std::string& message);
  // The query files' operations ("Type.Method").
  std::vector<std::string> Queries() const;
  const ScriptedKind& Kind() const { return kind_; }

 private:
  Platform::Value Connect(const std::vector<Platform::Value>& arguments);
  void CheckFile(const std::string& path) const;
  void Record(const std::string& type, const std::string& method, const std::vector<Platform::Value>& arguments);
  // Throws the failure of the file's first refusal that `arguments` meet.
  static void CheckRefusals(const Platform::Value& file, const std::vector<Platform::Value>& arguments);

  ScriptedKind kind_;
  std::shared_ptr<LoginTokens> tokens_;
  std::string folder_;
  std::string served_;
  std::map<std::string, Platform::Value> queries_;
  Platform::Value answers_;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::set<std::string> connections_;
  std::map<std::string, std::string> failures_;
};

}  // namespace QuarnTest

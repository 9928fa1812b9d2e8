/*
 * Plays a SQL Server from JSON fixtures read at construction. Register installs a handler for each
 * query file and command answer, and Connect trades the one accepted account for a token kept in
 * connections_. The other handlers pass through Record, which logs the call and throws unless it
 * carries such a token, before refusals or answers are looked at. The log, tokens and set failures
 * share one mutex; the fixtures are only read once loaded.
 */
#include "bridge/sqlserver/ScriptedSqlServer.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeProtocol.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/Guid.h"
#include "platform/ValueConvert.h"
#include "platform/data/DataTable.h"
#include "toolkit/CryptoHelpers.h"

namespace QuarnTest {

namespace {

using Platform::Value;
namespace fs = std::filesystem;

Value ReadJson(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw Platform::NotFound("no fixture file " + path.string());
  return Value::parse(in);
}

// A kind other than Number and Flag becomes a text column.
Platform::DataType TypeOf(const std::string& kind) {
  if (kind == "Number") return Platform::DataType::Int32();
  if (kind == "Flag") return Platform::DataType::Boolean();
  return Platform::DataType::String();
}

// The cell type follows the JSON value, not the column's kind: 5 becomes a 64-bit integer, 1.5 a
// double, and an array or object its JSON text.
Platform::CellValue CellOf(const Value& value) {
  if (value.is_null()) return std::monostate{};
  if (value.is_boolean()) return value.get<bool>();
  // Tested before is_number, which is also true for integers and would turn 5 into a double.
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::shared_ptr<Platform::DataTable> TableOf(const std::string& name, const Value& file) {
  auto table = std::make_shared<Platform::DataTable>(name);
  // The columns are added before the rows, whose cells are matched to them by position.
  for (const auto& column : file.at("Columns"))
    table->Columns().Add(column.at(0).get<std::string>(), TypeOf(column.at(1).get<std::string>()));
  for (const auto& row : file.at("Rows")) {
    std::vector<Platform::CellValue> cells;
    for (const auto& value : row) cells.push_back(CellOf(value));
    table->AddRow(cells);
  }
  table->AcceptChanges();
  return table;
}

}  // namespace

std::string ScriptedSqlServer::DefaultFolder() { return std::string(QUARN_SOURCE_DIR) + "/tests/fixtures/sqlserver"; }

ScriptedSqlServer::ScriptedSqlServer(std::string folder) : folder_(std::move(folder)) {
  for (const auto& entry : fs::directory_iterator(folder_)) {
    const std::string file = entry.path().filename().string();
    // The command answers are keyed by operation and hold no table, so they are kept out of the
    // queries.
    if (entry.path().extension() != ".json" || file == "answers.json") continue;
    queries_[entry.path().stem().string()] = ReadJson(entry.path());
  }
  // Required here: a folder without this file makes the constructor throw NotFound.
  answers_ = ReadJson(fs::path(folder_) / "answers.json");
}

std::vector<std::string> ScriptedSqlServer::Queries() const {
  std::vector<std::string> names;
  // The map is ordered, so the names come out sorted whatever order the directory was read in.
  for (const auto& [name, file] : queries_) names.push_back(name);
  return names;
}

void ScriptedSqlServer::Register(Platform::BridgeOperationRegistry& operations) {
  // The connect layout: host, user, encrypted password, the switch, login token.
  operations.Register(std::string(QuarnLib::BridgeProtocol::SqlServerConnectionType),
                      std::string(QuarnLib::BridgeProtocol::ConnectMethod), 5,
                      [this](const std::vector<Value>& a) { return Connect(a); });
  std::set<std::string> types;
  for (const auto& [key, file] : queries_) {
    // The last dot separates the method, so a type name may contain dots itself.
    const auto dot = key.rfind('.');
    const std::string type = key.substr(0, dot), method = key.substr(dot + 1);
    types.insert(type);
    // Holds a copy of the file and builds a new table on each call, so a caller that changes its
    // table does not affect later answers.
    operations.RegisterObject(type, method, -1, [this, type, method, file = file](const std::vector<Value>& a) {
      // Comes first so that an unknown connection is reported before any scripted refusal.
      Record(type, method, a);
      CheckRefusals(file, a);
      return TableOf(method, file);
    });
  }
  auto answer = [this](const std::string& type, const std::string& method, const std::string& key) {
    return [this, type, method, key](const std::vector<Value>& a) -> Value {
      Record(type, method, a);
      // Looked up by key at call time; for the shared script answer the key differs from the type
      // and method being logged.
      const Value& scripted = answers_.at(key);
      if (scripted.contains("Failure")) throw Platform::InvalidOperation(scripted.at("Failure").get<std::string>());
      return scripted.at("Data");
    };
  };
  for (const auto& [key, scripted] : answers_.items()) {
    const auto dot = key.rfind('.');
    // Skips entries such as the shared script answer, which have no type to register under.
    if (dot == std::string::npos) continue;
    operations.Register(key.substr(0, dot), key.substr(dot + 1), -1, answer(key.substr(0, dot), key.substr(dot + 1), key));
  }
  // Gives the shared script answer to the types that have query files, except where answers.json
  // holds an entry for that type.
  const std::string script(QuarnLib::BridgeProtocol::NodeScriptMethod);
  if (answers_.contains(script))
    for (const auto& type : types)
      if (!answers_.contains(type + "." + script)) operations.Register(type, script, -1, answer(type, script, script));
}

Value ScriptedSqlServer::Connect(const std::vector<Value>& a) {
  const std::string loginToken = Platform::ToText(a.at(4));
  // The login token is the decryption key, so the password has to be decrypted with the token sent
  // in the same call.
  const std::string password = QuarnLib::Toolkit::CryptoHelpers::DecryptWithKey(Platform::ToText(a.at(2)), loginToken);
  std::lock_guard lock(mutex_);
  // The log holds host, user, plain password and switch, without the login token. It is written
  // before the account check, so failed logins can be examined too.
  requests_.push_back({std::string(QuarnLib::BridgeProtocol::SqlServerConnectionType),
                       std::string(QuarnLib::BridgeProtocol::ConnectMethod), {a.at(0), a.at(1), password, a.at(3)}});
  if (Platform::ToText(a.at(1)) != User || password != Password)
    throw Platform::InvalidOperation("Login failed for user '" + Platform::ToText(a.at(1)) + "'.");
  const std::string token = "sqlserver-" + Platform::NewGuidText();
  connections_.insert(token);
  return token;
}

void ScriptedSqlServer::CheckRefusals(const Value& file, const std::vector<Value>& arguments) {
  // The connection token comes first; the statement or query text after it.
  if (!file.contains("Refusals") || arguments.size() < 2 || !arguments[1].is_string()) return;
  // Borrowing the string is valid because the guard above has returned for anything that is not
  // text.
  const std::string& text = arguments[1].get_ref<const std::string&>();
  // The search is a case-sensitive substring match, and the first refusal that matches in file
  // order decides the message.
  for (const auto& refusal : file.at("Refusals"))
    if (text.find(refusal.at("When").get<std::string>()) != std::string::npos)
      throw Platform::InvalidOperation(refusal.at("Failure").get<std::string>());
}

void ScriptedSqlServer::Record(const std::string& type, const std::string& method, const std::vector<Value>& a) {
  std::lock_guard lock(mutex_);
  // The token is cut off so that tests can compare parameters without knowing the random part. An
  // empty list is stored as it is, as there is no first element to skip.
  requests_.push_back({type, method, a.empty() ? a : std::vector<Value>(a.begin() + 1, a.end())});
  if (a.empty() || !a.front().is_string() || !connections_.count(a.front().get<std::string>()))
    throw Platform::InvalidOperation("Not connected");
  // Looked up after the token check, so a set failure never hides a missing connection.
  auto failure = failures_.find(type + "." + method);
  if (failure != failures_.end()) throw Platform::InvalidOperation(failure->second);
}

std::vector<ScriptedSqlServer::Request> ScriptedSqlServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<ScriptedSqlServer::Request> ScriptedSqlServer::RequestsOf(std::string_view type,
                                                                     std::string_view method) const {
  std::vector<Request> matching;
  // Works on the copy that Requests made under its lock, so no lock is needed here.
  for (auto& request : Requests())
    if (request.Type == type && request.Method == method) matching.push_back(std::move(request));
  return matching;
}

void ScriptedSqlServer::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

void ScriptedSqlServer::SetFailure(const std::string& type, const std::string& method, const std::string& message) {
  std::lock_guard lock(mutex_);
  // An empty message lifts the failure; erasing one that was never set does nothing.
  if (message.empty())
    failures_.erase(type + "." + method);
  else
    failures_[type + "." + method] = message;
}

}  // namespace QuarnTest

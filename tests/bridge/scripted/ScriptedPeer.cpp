/*
 * Loads a folder of JSON fixtures into memory once, at construction, and answers bridge operations
 * from it. Register installs the handlers, which hold a bare pointer to the peer. Connect checks
 * the account and puts a fresh token into connections_; the other handlers call Record first,
 * which logs the request and refuses a token that is not there, so a connect has to come before
 * them. The mutex guards the request log, tokens, set failures and served folder, while the
 * catalogue needs no lock because nothing changes it after construction.
 */
#include "bridge/scripted/ScriptedPeer.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "bridge/lib/LoginTokens.h"
#include "bridge/scripted/ScriptedAnswers.h"
#include "model/protocol/BridgeProtocol.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/Guid.h"
#include "platform/ValueConvert.h"
#include "platform/data/DataTable.h"
#include "toolkit/AppPaths.h"
#include "toolkit/CryptoHelpers.h"

namespace QuarnTest {

namespace {

using Platform::Value;
namespace fs = std::filesystem;

// A file that cannot be opened is reported with its path, and malformed JSON throws from the
// parser, so a broken fixture stops the peer from being built.
Value ReadJson(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw Platform::NotFound("no fixture file " + path.string());
  return Value::parse(in);
}

std::string Joined(const std::vector<Value>& values) {
  std::string text;
  for (const auto& value : values) text += (text.empty() ? "" : ", ") + Platform::ToText(value);
  return text;
}

// The file's answer for `parameters` (after the connection token): its
// rows, and its own columns where they differ by answer (the rows of each
// table); a failure naming the operation when it has none.
const Value& AnswerFor(const std::string& key, const Value& file, const std::vector<Value>& parameters) {
  // Without "Parameters" the file itself is the answer, and its top-level rows serve whatever was
  // sent.
  if (!file.contains("Parameters")) return file;
  const auto wanted = file.at("Parameters").size();
  if (parameters.size() != wanted)
    throw Platform::ArgumentError(key + " takes " + std::to_string(wanted) + " parameters, not " +
                                  std::to_string(parameters.size()));
  for (const auto& answer : file.at("Answers")) {
    const auto& values = answer.at("Parameters");
    bool same = values.size() == wanted;
    // Both sides are compared as text, so a fixture value and a parameter of different JSON types
    // match when their texts agree. The size check above keeps the index within both lists.
    for (std::size_t i = 0; same && i < wanted; ++i) same = Platform::ToText(values[i]) == Platform::ToText(parameters[i]);
    // The first match in file order wins. The reference points into `file`, not into `parameters`,
    // so only the file has to outlive it.
    if (same) return answer;
  }
  throw Platform::NotFound(key + " has no scripted answer for (" + Joined(parameters) + ")");
}

// Cuts at the last dot, so "A.B.List" gives "A.B" and "List". Without a dot, npos + 1 wraps to 0
// and both halves are the whole key.
std::pair<std::string, std::string> Split(const std::string& key) {
  const auto dot = key.rfind('.');
  return {key.substr(0, dot), key.substr(dot + 1)};
}

}  // namespace

std::string ScriptedPeer::FixtureFolder(const ScriptedKind& kind) {
  return std::string(QUARN_SOURCE_DIR) + "/tests/fixtures/" + std::string(kind.Folder);
}

ScriptedPeer::ScriptedPeer(const ScriptedKind& kind, std::shared_ptr<LoginTokens> tokens, std::string folder)
    : kind_(kind), tokens_(std::move(tokens)), folder_(folder.empty() ? FixtureFolder(kind) : std::move(folder)) {
  for (const auto& entry : fs::directory_iterator(folder_)) {
    const std::string file = entry.path().filename().string();
    if (entry.path().extension() != ".json" || file == "answers.json") continue;
    // The stem drops only the last extension: "Type.Method.json" is stored under "Type.Method",
    // the key that Register splits.
    queries_[entry.path().stem().string()] = ReadJson(entry.path());
  }
  const fs::path answers = fs::path(folder_) / "answers.json";
  // A kind without command answers may leave the file out; the empty object then gives Register
  // nothing to loop over.
  answers_ = fs::exists(answers) ? ReadJson(answers) : Value::object();
}

void ScriptedPeer::ServeFiles(std::string root) {
  std::lock_guard lock(mutex_);
  served_ = std::move(root);
}

std::vector<std::string> ScriptedPeer::Queries() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : queries_) names.push_back(name);
  return names;
}

void ScriptedPeer::Register(Platform::BridgeOperationRegistry& operations, const std::vector<std::string>& expected) {
  operations.Register(std::string(kind_.ConnectType), std::string(QuarnLib::BridgeProtocol::ConnectMethod),
                      kind_.Arity, [this](const std::vector<Value>& a) { return Connect(a); });
  std::set<std::string> types;
  for (const auto& [key, file] : queries_) {
    const auto [type, method] = Split(key);
    types.insert(type);
    // The handler keeps its own copy of the file, which the answer references below point into.
    operations.RegisterObject(type, method, -1,
                              [this, type, method, key, file = file](const std::vector<Value>& a)
                                  -> std::shared_ptr<Platform::Object> {
      // Has to run first: it throws on an empty argument list, which makes `a.begin() + 1` below
      // valid.
      Record(type, method, a);
      // Refusals are tested before the file's form is looked at, so they apply to statement files
      // as well.
      CheckRefusals(file, a);
      if (ScriptedAnswers::IsStatementFile(file)) return ScriptedAnswers::RunStatement(file, {a.begin() + 1, a.end()});
      const Value& answer = AnswerFor(key, file, {a.begin() + 1, a.end()});
      return ScriptedAnswers::TableOf(method, answer.contains("Columns") ? answer.at("Columns") : file.at("Columns"),
                                      answer.at("Rows"));
    });
  }
  // The key is passed apart from type and method because the shared script answer is logged under
  // the calling type but looked up under its own name.
  auto answer = [this](const std::string& type, const std::string& method, const std::string& key) {
    return [this, type, method, key](const std::vector<Value>& a) -> Value {
      Record(type, method, a);
      const Value& scripted = answers_.at(key);
      if (scripted.contains("Failure")) throw Platform::InvalidOperation(scripted.at("Failure").get<std::string>());
      return scripted.at("Data");
    };
  };
  for (const auto& [key, scripted] : answers_.items()) {
    // A key without a dot names no operation of its own; the shared script answer is handled
    // below.
    if (key.find('.') == std::string::npos) continue;
    const auto [type, method] = Split(key);
    operations.Register(type, method, -1, answer(type, method, key));
  }
  const std::string script(QuarnLib::BridgeProtocol::NodeScriptMethod);
  // The shared script goes only to types that have no script answer or query file of their own, as
  // those are registered already.
  if (answers_.contains(script))
    for (const auto& type : types)
      if (!answers_.contains(type + "." + script) && !queries_.count(type + "." + script))
        operations.Register(type, script, -1, answer(type, script, script));
  // Runs last, since Has must already see the operations registered above for the placeholder to
  // fill only the gaps.
  for (const auto& key : expected) {
    const auto [type, method] = Split(key);
    if (operations.Has(type, method)) continue;
    operations.Register(type, method, -1, [this, type, method, key](const std::vector<Value>& a) -> Value {
      Record(type, method, a);
      throw Platform::NotFound(key + " has no scripted answer");
    });
  }
}

Value ScriptedPeer::Connect(const std::vector<Value>& a) {
  const std::string loginToken = Platform::ToText(a.at(kind_.TokenAt));
  // An empty text means that no secret was sent and stays empty instead of being decrypted.
  auto decrypted = [&](int at) {
    const std::string cipher = Platform::ToText(a.at(at));
    return cipher.empty() ? cipher : QuarnLib::Toolkit::CryptoHelpers::DecryptWithKey(cipher, loginToken);
  };
  std::vector<Value> sent;
  // For [file, user, password, secret, token] this logs four values, the third and fourth
  // decrypted.
  for (int i = 0; i < kind_.Arity; ++i)
    if (i != kind_.TokenAt) sent.push_back(i == kind_.PasswordAt || i == kind_.SecretAt ? Value(decrypted(i)) : a.at(i));
  {
    // Logged before the checks below, so a refused login still shows up in Requests.
    std::lock_guard lock(mutex_);
    requests_.push_back({std::string(kind_.ConnectType), std::string(QuarnLib::BridgeProtocol::ConnectMethod), sent});
  }
  if (tokens_) tokens_->Check(loginToken);
  const std::string user = Platform::ToText(a.at(kind_.UserAt));
  // The test for SecretAt comes first because -1, for a kind without a second secret, is no valid
  // index.
  if (user != kind_.User || decrypted(kind_.PasswordAt) != kind_.Password ||
      (kind_.SecretAt >= 0 && decrypted(kind_.SecretAt) != kind_.Secret))
    throw Platform::InvalidOperation("Login failed for user '" + user + "'.");
  if (kind_.HostIsFile) CheckFile(Platform::ToText(a.at(kind_.HostAt)));
  const std::string token = std::string(kind_.Folder) + "-" + Platform::NewGuidText();
  // The token is the login's from now on: the file service takes it too.
  if (tokens_) tokens_->Bind(token, loginToken);
  // Locked only now: CheckFile takes the same mutex, which is not recursive, so holding it across
  // that call would deadlock.
  std::lock_guard lock(mutex_);
  connections_.insert(token);
  return token;
}

// Only a database file inside the served folder opens (links resolved).
void ScriptedPeer::CheckFile(const std::string& path) const {
  std::string served;
  {
    // Copies the folder under the lock so that the file system is queried without holding it.
    std::lock_guard lock(mutex_);
    served = served_;
  }
  const std::string refused = "The database file " + path + " is not one the bridge serves.";
  if (served.empty() || path.empty()) throw Platform::InvalidOperation(refused);
  fs::path file;
  try {
    file = QuarnLib::Toolkit::AppPaths::Inside(served, path);
  } catch (const Platform::ArgumentError&) {
    // The caller gets the same message as for a missing file, with the path error kept as the
    // nested cause.
    std::throw_with_nested(Platform::InvalidOperation(refused));
  }
  if (!fs::is_regular_file(file)) throw Platform::InvalidOperation(refused);
}

void ScriptedPeer::CheckRefusals(const Value& file, const std::vector<Value>& arguments) {
  // The connection token comes first; the statement or query text after it.
  if (!file.contains("Refusals") || arguments.size() < 2 || !arguments[1].is_string()) return;
  const std::string& text = arguments[1].get_ref<const std::string&>();
  for (const auto& refusal : file.at("Refusals"))
    if (text.find(refusal.at("When").get<std::string>()) != std::string::npos)
      throw Platform::InvalidOperation(refusal.at("Failure").get<std::string>());
}

void ScriptedPeer::Record(const std::string& type, const std::string& method, const std::vector<Value>& a) {
  std::lock_guard lock(mutex_);
  // Stored before the checks, so a call with an unknown token or a set failure is logged too.
  requests_.push_back({type, method, a.empty() ? a : std::vector<Value>(a.begin() + 1, a.end())});
  if (a.empty() || !a.front().is_string() || !connections_.count(a.front().get<std::string>()))
    throw Platform::InvalidOperation(LoginTokens::UnknownConnectionText);
  auto failure = failures_.find(type + "." + method);
  if (failure != failures_.end()) throw Platform::InvalidOperation(failure->second);
}

std::vector<ScriptedPeer::Request> ScriptedPeer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<ScriptedPeer::Request> ScriptedPeer::RequestsOf(std::string_view type, std::string_view method) const {
  std::vector<Request> matching;
  // Requests returns a copy, so moving entries out of it leaves the log intact.
  for (auto& request : Requests())
    if (request.Type == type && request.Method == method) matching.push_back(std::move(request));
  return matching;
}

void ScriptedPeer::ClearRequests() {
  std::lock_guard lock(mutex_);
  // Open connections and set failures stay in force.
  requests_.clear();
}

void ScriptedPeer::SetFailure(const std::string& type, const std::string& method, const std::string& message) {
  std::lock_guard lock(mutex_);
  if (message.empty())
    failures_.erase(type + "." + method);
  else
    failures_[type + "." + method] = message;
}

}  // namespace QuarnTest

#include "model/protocol/BridgeDispatcher.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cstdint>

#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/InProcessLogin.h"
#include "records/QueryResultSet.h"
#include "model/protocol/SharedCache.h"
#include "records/bridge/DataQueryRequest.h"
#include "records/bridge/InvokeResponse.h"
#include "records/bridge/MethodCallRequest.h"
#include "records/bridge/QueryResponse.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/ValueConvert.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataTable.h"
#include "toolkit/DataTableHelpers.h"
#include "toolkit/ExceptionText.h"
#include "toolkit/ToolkitLog.h"

namespace QuarnLib {

namespace {

using Platform::BridgeOperationRegistry;
using Platform::OperationResult;
using Platform::Value;
using Tables = std::vector<std::shared_ptr<Platform::DataTable>>;

std::string Text(std::string_view text) { return std::string(text); }

// Fails unless the allow-list holds the named operation and the request
// carries its argument list.
void Resolve(const Bridge::MethodCallRequest& request, const BridgeOperationRegistry& operations) {
  auto type = request.TypeName.value_or("");
  auto method = request.MethodName.value_or("");
  if (!operations.HasType(type))
    throw Platform::TypeNotFound(fmt::format(fmt::runtime(BridgeProtocol::TypeNotFoundFormat), type));
  if (!operations.Has(type, method))
    throw Platform::MemberNotFound(fmt::format(fmt::runtime(BridgeProtocol::OperationNotFoundFormat), type, method));
  if (!request.Parameters) throw Platform::ArgumentError(Text(BridgeProtocol::NoParametersText));
}

// Resolves the named operation in the allow-list and calls it.
OperationResult Call(const Bridge::MethodCallRequest& request, const BridgeOperationRegistry& operations) {
  Resolve(request, operations);
  return operations.Call(request.TypeName.value_or(""), request.MethodName.value_or(""), *request.Parameters);
}

// The login a request speaks for: the token it carries first (a login
// token, or a connection token made under one), as the app's token commands
// send it; empty for a request without one.
std::string TokenOf(const Bridge::MethodCallRequest& request) {
  if (!request.Parameters || request.Parameters->empty()) return {};
  const auto& first = request.Parameters->front();
  return first.is_string() ? first.get<std::string>() : std::string();
}

// A cached result belongs to the login and the operation that made it: an
// Id sent with another token, type or method finds nothing. The lengths
// keep the parts apart whatever characters they hold.
std::string CacheKey(const Bridge::MethodCallRequest& request, const std::string& id) {
  auto type = request.TypeName.value_or("");
  auto method = request.MethodName.value_or("");
  auto token = TokenOf(request);
  return fmt::format("{}:{}|{}:{}|{}:{}|{}", token.size(), token, type.size(), type, method.size(), method, id);
}

// A failure ends the processing: the answer carries its text and keeps its
// Id, and the failure goes to the log.
void Report(Bridge::ResponseEnvelope& answer, std::exception_ptr error) {
  answer.Success = false;
  answer.Message = Toolkit::ExceptionText::Messages(error);
  try {
    Toolkit::ToolkitLog::WriteException(error);
  } catch (...) {
    // The answer already tells what went wrong; a log that cannot be
    // written must not turn it into another failure.
  }
}

std::vector<Value> ToData(const OperationResult& result) {
  if (result.Instance) {
    // Only records have a wire form.
    auto record = std::dynamic_pointer_cast<Platform::Record>(result.Instance);
    if (!record) throw Platform::InvalidCast(Text(BridgeProtocol::NoValueText));
    return {Platform::ToJson(*record)};
  }
  if (result.Plain.is_null()) throw Platform::InvalidOperation(Text(BridgeProtocol::NoValueText));
  if (result.Plain.is_array()) return std::vector<Value>(result.Plain.begin(), result.Plain.end());
  return {result.Plain};
}

// The tables a query result stands for, and its own message. Nothing here
// changes a table: a cached result may be paged by two requests at once.
Tables Classify(const std::shared_ptr<Platform::Object>& result, std::optional<std::string>& message) {
  if (auto table = std::dynamic_pointer_cast<Platform::DataTable>(result)) {
    if (auto set = table->OwningSet()) return set->Tables();
    return {table};
  }
  if (auto set = std::dynamic_pointer_cast<Platform::DataSet>(result)) return set->Tables();
  if (auto wrapped = std::dynamic_pointer_cast<QueryResultSet>(result)) {
    if (wrapped->Tables) {
      message = wrapped->Message;
      return wrapped->Tables->Tables();
    }
  }
  throw Platform::InvalidCast(Text(BridgeProtocol::NotATableResultText));
}

const Bridge::TablePage* FindPageRequest(const Bridge::DataQueryRequest& request, const std::string& name) {
  if (!request.PageRequests) return nullptr;
  for (const auto& page : *request.PageRequests)
    if (page.Name && *page.Name == name) return &page;
  return nullptr;
}

void AddPages(Bridge::QueryResponse& answer, const Tables& tables, const Bridge::DataQueryRequest& request) {
  for (const auto& table : tables) {
    Bridge::TablePage page;
    if (const auto* asked = FindPageRequest(request, table->Name())) {
      page = *asked;
    } else {
      page.Name = table->Name();
      page.PageNumber = 1;
      page.PageSize = request.PageSize;
    }
    int32_t pageCount = 0;
    auto pageTable = Toolkit::DataTableHelpers::CopyPage(*table, page, pageCount);
    answer.Tables.push_back(Toolkit::DataTableHelpers::BuildResultTable(*pageTable, page.PageNumber, pageCount));
  }
}

// Four non-negative parts, each a 32-bit number.
std::array<int32_t, 4> ParseVersion(const std::string& text) {
  std::array<int32_t, 4> parts{};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (size_t i = 0; i < parts.size(); ++i) {
    auto [next, error] = std::from_chars(at, end, parts[i]);
    bool separatorOk = i + 1 < parts.size() ? (next < end && *next == '.') : next == end;
    if (error != std::errc() || next == at || parts[i] < 0 || !separatorOk)
      throw Platform::FormatError("Not a four-part version number");
    at = next + 1;
  }
  return parts;
}

std::string VersionText(const std::array<int32_t, 4>& v) { return fmt::format("{}.{}.{}.{}", v[0], v[1], v[2], v[3]); }

}  // namespace

Bridge::InvokeResponse BridgeDispatcher::Invoke(const Bridge::MethodCallRequest& request) {
  return Invoke(request, BridgeOperationRegistry::Default());
}

Bridge::InvokeResponse BridgeDispatcher::Invoke(const Bridge::MethodCallRequest& request,
                                                const BridgeOperationRegistry& operations) {
  Bridge::InvokeResponse answer;
  try {
    answer.Data = ToData(Call(request, operations));
  } catch (...) {
    Report(answer, std::current_exception());
    answer.Data.emplace();
  }
  return answer;
}

Bridge::QueryResponse BridgeDispatcher::Query(const Bridge::DataQueryRequest& request) {
  return Query(request, BridgeOperationRegistry::Default());
}

Bridge::QueryResponse BridgeDispatcher::Query(const Bridge::DataQueryRequest& request,
                                              const BridgeOperationRegistry& operations) {
  Bridge::QueryResponse answer;
  if (request.Id && !request.Id->empty()) answer.Id = request.Id;
  try {
    // The allow-list is checked before the cache: a cached result is served
    // only to a request that may run the operation behind it.
    Resolve(request, operations);
    auto key = CacheKey(request, *answer.Id);
    auto result = SharedCache::Get(key);
    if (!result) result = Call(request, operations).Instance;
    auto tables = Classify(result, answer.Message);
    // Kept (or kept longer) for the next page of the same result.
    SharedCache::Set(key, result, BridgeProtocol::QueryResultLifetime);
    AddPages(answer, tables, request);
  } catch (...) {
    Report(answer, std::current_exception());
    answer.Tables.clear();
  }
  return answer;
}

bool BridgeDispatcher::AlwaysTrue() { return true; }

std::string BridgeDispatcher::FixedTextFor(const Value&) { return Text(BridgeProtocol::FixedTextForAnswer); }

std::string BridgeDispatcher::FixedText() { return Text(BridgeProtocol::FixedTextAnswer); }

std::vector<std::string> BridgeDispatcher::CompareVersion(const std::string& version) {
  auto parsed = ParseVersion(version);
  auto own = ParseVersion(Text(BridgeProtocol::DispatcherVersion));
  std::vector<std::string> texts;
  if (parsed != own)
    texts.push_back(fmt::format(fmt::runtime(BridgeProtocol::VersionDiffersFormat), VersionText(parsed)));
  texts.push_back(VersionText(own));
  return texts;
}

void BridgeDispatcher::RegisterOperations(BridgeOperationRegistry& operations) {
  auto type = Text(BridgeProtocol::DispatcherType);
  operations.Register(type, Text(BridgeProtocol::AlwaysTrueMethod), 0,
                      [](const std::vector<Value>&) { return Value(AlwaysTrue()); });
  operations.Register(type, Text(BridgeProtocol::FixedTextForMethod), 1,
                      [](const std::vector<Value>& arguments) { return Value(FixedTextFor(arguments[0])); });
  operations.Register(type, Text(BridgeProtocol::FixedTextMethod), 0,
                      [](const std::vector<Value>&) { return Value(FixedText()); });
  operations.Register(type, Text(BridgeProtocol::CompareVersionMethod), 1, [](const std::vector<Value>& arguments) {
    return Value(CompareVersion(Platform::ToText(arguments[0])));
  });
}

void RegisterBridgeOperations(BridgeOperationRegistry& operations) {
  BridgeDispatcher::RegisterOperations(operations);
  InProcessLogin::Register(operations);
}

}  // namespace QuarnLib

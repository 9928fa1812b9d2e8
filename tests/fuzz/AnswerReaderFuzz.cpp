// Fuzz target: the bridge answer reader. The input is an answer text as it
// comes off the wire; it is read as an invoke answer and as a query answer,
// and a query answer's tables are then used as the screens use them (row
// maps, lookups by name and caption, display types, written back as JSON).
// The one-pass reader must read what a reader of the whole JSON tree reads:
// the same records, or the same failure.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzTarget.h"
#include "model/protocol/AnswerLimits.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/CommandMode.h"
#include "model/protocol/ExecutionSteps.h"
#include "platform/Errors.h"

using namespace QuarnLib;

namespace {

// The reader names the JSON library's kind errors as causes of its own
// FormatError.
bool IsJsonLibraryError(const std::exception& error) {
  return dynamic_cast<const nlohmann::json::exception*>(&error) != nullptr;
}

void UseTables(const BridgeQueryResponse& answer) {
  for (const auto& table : answer.Tables) {
    for (const auto& column : table.Columns) {
      column.DisplayTypeName();
      if (column.Caption) table.FindColumn(*column.Caption);
    }
    for (const auto& row : table.Rows) {
      for (const auto& column : table.Columns) {
        if (column.Name) table.GetValue(row, *column.Name);
      }
    }
  }
}

// Whether an object of the text gives one name twice (valid JSON only).
bool RepeatsAName(const std::string& text) {
  std::vector<std::set<std::string>> objects;
  bool repeats = false;
  auto note = [&](int, Platform::Value::parse_event_t event, Platform::Value& parsed) {
    if (event == Platform::Value::parse_event_t::object_start) objects.emplace_back();
    if (event == Platform::Value::parse_event_t::object_end) objects.pop_back();
    if (event == Platform::Value::parse_event_t::key && !objects.back().insert(parsed.get<std::string>()).second)
      repeats = true;
    return true;
  };
  [[maybe_unused]] const auto tree = Platform::Value::parse(text, note);
  return repeats;
}

// What a reader of the whole JSON tree makes of the text: the answer's JSON,
// or the first line of the failure. The one-pass reader must agree.
template <class R>
std::string ReadAsTree(const std::string& text) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return "The bridge answered without a body";
  try {
    AnswerLimits::CheckDepth(text);
  } catch (const Platform::FormatError& error) {
    return error.what();
  }
  auto json = Platform::Value::parse(text, nullptr, false);
  if (json.is_discarded()) return "The bridge's answer is not valid JSON";
  if (RepeatsAName(text)) return "The bridge's answer could not be read";
  try {
    return Platform::ToJson(*Platform::ReadRecord<R>(json)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception&) {
    return "The bridge's answer could not be read";
  }
}

void Read(CommandMode mode, const std::string& text) {
  std::string outcome;
  try {
    auto answer = ExecutionSteps::ParseAnswer(mode, text);
    if (answer.Query) UseTables(*answer.Query);
    const BridgeResponse* read = answer.Invoke ? answer.Invoke.get() : answer.Query.get();
    outcome = Platform::ToJson(*read).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Platform::ToJsonText(*read);
  } catch (const Platform::Error& error) {
    QuarnFuzz::RequireOwnCauses(error, IsJsonLibraryError);
    if (outcome.empty()) outcome = error.what();
  }
  auto expected = mode == CommandMode::Invoke ? ReadAsTree<BridgeResponse>(text) : ReadAsTree<BridgeQueryResponse>(text);
  if (outcome != expected)
    throw std::logic_error("the answer reader read \"" + outcome.substr(0, 300) + "\" where a full parse reads \"" +
                           expected.substr(0, 300) + "\"");
}

}  // namespace

int FuzzOne(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Read(CommandMode::Invoke, text);
  Read(CommandMode::Query, text);
  return 0;
}

std::vector<std::string> FuzzDictionary() {
  return {"{",         "}",          "[",           "]",          ",",          ":",          "\"",
          "null",      "true",       "false",       "0",          "-1",         "1e400",      "2147483648",
          "-2147483649", "18446744073709551616", "0.5", "\"\\u0000\"", "\"\\ud800\"", "\"\\u00e4\"",
          "\"Success\":", "\"Message\":", "\"Data\":", "\"Id\":",   "\"Tables\":", "\"Name\":",   "\"Rows\":",
          "\"Columns\":", "\"Cells\":", "\"ColumnIndex\":", "\"Value\":", "\"Index\":", "\"Caption\":",
          "\"TypeName\":", "\"SourceType\":", "\"Width\":", "\"PageNumber\":", "\"PageCount\":",
          "{\"ColumnIndex\":0,\"Value\":1}", "{\"Name\":\"a\",\"Index\":0}", "\"Number\"", "\"Hidden\""};
}

// Fuzz target: the bridge answer reader. The input is an answer text as it
// comes off the wire; it is read as an invoke answer and as a query answer,
// and a query answer's tables are then used as the screens use them (row
// maps, lookups by name and caption, display types, written back as JSON).
#include <nlohmann/json.hpp>

#include "fuzz/FuzzTarget.h"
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

void Read(CommandMode mode, const std::string& text) {
  try {
    auto answer = ExecutionSteps::ParseAnswer(mode, text);
    if (answer.Query) UseTables(*answer.Query);
    const BridgeResponse* read = answer.Invoke ? answer.Invoke.get() : answer.Query.get();
    if (read) Platform::ToJsonText(*read);
  } catch (const Platform::Error& error) {
    QuarnFuzz::RequireOwnCauses(error, IsJsonLibraryError);
  }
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

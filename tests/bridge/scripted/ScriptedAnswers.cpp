/*
 * Answers statements from a JSON fixture instead of a database. RunStatement either reports a
 * count of changed rows as the message or builds a table: row statements and non-query runs go
 * through ChangedRows, anything else through the fixture's Queries and then its default Columns
 * and Rows. TableOf turns fixture columns and rows into a typed table and rejects malformed ones.
 * No call changes the fixture, so the same statement gets the same answer each time.
 */
#include "bridge/scripted/ScriptedAnswers.h"

#include <array>
#include <cctype>

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeProtocol.h"
#include "platform/Errors.h"
#include "platform/ValueConvert.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataTable.h"
#include "platform/data/DateText.h"
#include "records/QueryResultSet.h"
#include "toolkit/ToolkitColumn.h"

namespace QuarnTest {

namespace {

using Platform::Value;

struct ColumnKind {
  std::string_view Name;
  Platform::DataType Type;
  bool Date = false;
  bool DateOnly = false;
};

const std::array<ColumnKind, 5> Kinds = {{
    {.Name = "Text", .Type = Platform::DataType::String()},
    {.Name = "Number", .Type = Platform::DataType::Int32()},
    {.Name = "Flag", .Type = Platform::DataType::Boolean()},
    {.Name = "Date", .Type = Platform::DataType::DateTime(), .Date = true, .DateOnly = true},
    {.Name = "DateTime", .Type = Platform::DataType::DateTime(), .Date = true},
}};

const ColumnKind& KindOf(const std::string& name) {
  for (const auto& kind : Kinds)
    if (kind.Name == name) return kind;
  throw Platform::FormatError("the fixture column kind " + name + " is not one of Text, Number, Flag, Date, DateTime");
}

// Except for dates, the JSON value's own type decides the cell's type, not the column's: a number
// in a Text column is passed on as a number.
Platform::CellValue CellOf(const Value& value, const ColumnKind& kind) {
  if (value.is_null()) return std::monostate{};
  if (kind.Date) return Platform::ParseDateText(value.get<std::string>());
  if (value.is_boolean()) return value.get<bool>();
  // Has to come before is_number, which is true for integers as well and would turn them into
  // doubles.
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  // An array or object becomes its JSON text.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// Whether `text` starts with `words` (ASCII letters in any case).
bool StartsWithWords(std::string_view text, std::string_view words) {
  // Only `text` is put into upper case, so `words` must already be upper case.
  if (text.size() < words.size()) return false;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != words[i]) return false;
  return true;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The statement's verb as the row statements write it, and what follows the
// table's name in each.
struct RowStatement {
  std::string_view Opening;
  std::string_view AfterTable;
  // Whether the statement must also end in one of the table's listed keys to count as a change.
  bool Keyed;
};
const std::array<RowStatement, 3> RowStatements = {{
    {.Opening = "INSERT INTO ", .AfterTable = " (", .Keyed = false},
    {.Opening = "UPDATE ", .AfterTable = " SET ", .Keyed = true},
    {.Opening = "DELETE FROM ", .AfterTable = " WHERE ", .Keyed = true},
}};

const RowStatement* RowStatementOf(std::string_view text) {
  for (const auto& statement : RowStatements)
    if (StartsWithWords(text, statement.Opening)) return &statement;
  return nullptr;
}

// A count travels as the message with an empty set; a query's table travels in the set without a
// message.
std::shared_ptr<Platform::Object> Answer(std::optional<std::string> message,
                                         std::shared_ptr<Platform::DataTable> table = nullptr) {
  auto set = std::make_shared<Platform::DataSet>("Results");
  if (table) set->Add(std::move(table));
  return std::make_shared<QuarnLib::QueryResultSet>(std::move(message), set);
}

}  // namespace

std::shared_ptr<Platform::DataTable> ScriptedAnswers::TableOf(const std::string& name, const Value& columns,
                                                              const Value& rows) {
  auto table = std::make_shared<Platform::DataTable>(name);
  std::vector<const ColumnKind*> kinds;
  for (const auto& column : columns) {
    const ColumnKind& kind = KindOf(column.at(1).get<std::string>());
    auto added = std::make_shared<QuarnLib::Toolkit::ToolkitColumn>(column.at(0).get<std::string>(), kind.Type, 0);
    added->DateOnly = kind.DateOnly;
    table->Columns().Add(added);
    kinds.push_back(&kind);
  }
  // Cells pair with columns by position, so a row that is too short or too long is refused before
  // it is read.
  for (const auto& row : rows) {
    if (row.size() != kinds.size())
      throw Platform::FormatError("a row of the fixture table " + name + " has " + std::to_string(row.size()) +
                                  " cells for " + std::to_string(kinds.size()) + " columns");
    std::vector<Platform::CellValue> cells;
    for (std::size_t i = 0; i < row.size(); ++i) cells.push_back(CellOf(row[i], *kinds[i]));
    table->AddRow(cells);
  }
  // Marks the fixture rows as unchanged, so they do not look like newly added ones.
  table->AcceptChanges();
  return table;
}

// Answers 1 or 0, never more. With a table orders listing the key "id = 7", the text "UPDATE
// orders SET x = 1 WHERE id = 7" leaves "orders SET x = 1 WHERE id = 7" after the verb; that
// starts with "orders SET " and the text ends in " WHERE id = 7", so the answer is 1. With id = 8
// it is 0.
int ScriptedAnswers::ChangedRows(const Value& file, const std::string& text) {
  const RowStatement* statement = RowStatementOf(text);
  if (!statement) return 0;
  // The verb as written, then the table exactly as the file names it.
  const std::string_view named = std::string_view(text).substr(statement->Opening.size());
  for (const auto& [table, keys] : file.at("Statements").items()) {
    // Comparing the name together with what follows it keeps a table named order from matching
    // orders. This part is case-sensitive, unlike the verb.
    if (named.substr(0, table.size() + statement->AfterTable.size()) != table + std::string(statement->AfterTable))
      continue;
    // An insert names no existing row, so the table alone is enough.
    if (!statement->Keyed) return 1;
    for (const auto& key : keys)
      if (EndsWith(text, " WHERE " + key.get<std::string>())) return 1;
  }
  return 0;
}

std::shared_ptr<Platform::Object> ScriptedAnswers::RunStatement(const Value& file,
                                                                const std::vector<Value>& parameters) {
  if (parameters.size() < 2)
    throw Platform::ArgumentError("a run takes the text and the non-query flag, not " +
                                  std::to_string(parameters.size()) + " parameters");
  const std::string text = Platform::ToText(parameters[0]);
  const bool nonQuery = Platform::ToText(parameters[1]) == QuarnLib::BridgeProtocol::TrueText;
  // A row statement gets a count even without the flag, and a flagged statement of another kind,
  // such as CREATE TABLE, gets "0".
  if (nonQuery || RowStatementOf(text)) return Answer(std::to_string(ChangedRows(file, text)));
  // The first entry whose When occurs anywhere in the text wins, so a narrower When must stand
  // before a wider one. Queries may be absent from the fixture.
  for (const auto& query : file.value("Queries", Value::array()))
    if (text.find(query.at("When").get<std::string>()) != std::string::npos)
      return Answer(std::nullopt, TableOf("Table", query.at("Columns"), query.at("Rows")));
  // Reached when no entry matches; at() throws if the fixture has no default Columns or Rows.
  return Answer(std::nullopt, TableOf("Table", file.at("Columns"), file.at("Rows")));
}

}  // namespace QuarnTest

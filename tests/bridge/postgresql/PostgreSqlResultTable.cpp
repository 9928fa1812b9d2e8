#include "bridge/postgresql/PostgreSqlResultTable.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <set>
#include <vector>

#include "platform/data/CellValue.h"
#include "platform/data/DataTable.h"
#include "platform/data/DateText.h"
#include "toolkit/ToolkitColumn.h"

namespace QuarnTest {

namespace {

using Platform::CellValue;
using Platform::DataType;

// Numbers other than integers are read as their exact texts (the server's
// shortest form of a real, NaN and the infinities as its words); the table
// keeps a decimal's and a real's text beside the number.
enum class Reading { Integer, Number, Date, Flag, Text };

// The server's built-in type oids (pg_type.h) of the types read as more
// than text.
struct TypeRow {
  Oid Type;
  DataType Column;
  Reading Read;
  // A date without a time of day (date).
  bool DateOnly = false;
};

// A timestamptz is read as its text: its zone stays with it.
const std::array<TypeRow, 13> Types = {{
    {.Type = 16, .Column = DataType::Boolean(), .Read = Reading::Flag},
    {.Type = 20, .Column = DataType::Int64(), .Read = Reading::Integer},
    {.Type = 21, .Column = DataType::Int16(), .Read = Reading::Integer},
    {.Type = 23, .Column = DataType::Int32(), .Read = Reading::Integer},
    {.Type = 26, .Column = DataType::Int64(), .Read = Reading::Integer},
    {.Type = 700, .Column = DataType::Single(), .Read = Reading::Number},
    {.Type = 701, .Column = DataType::Double(), .Read = Reading::Number},
    {.Type = 1700, .Column = DataType::Decimal(), .Read = Reading::Number},
    {.Type = 1082, .Column = DataType::DateTime(), .Read = Reading::Date, .DateOnly = true},
    {.Type = 1114, .Column = DataType::DateTime(), .Read = Reading::Date},
    {.Type = 25, .Column = DataType::String(), .Read = Reading::Text},
    {.Type = 1043, .Column = DataType::String(), .Read = Reading::Text},
    {.Type = 19, .Column = DataType::String(), .Read = Reading::Text},
}};

const TypeRow OtherType = {.Type = 0, .Column = DataType::String(), .Read = Reading::Text};

const TypeRow& RowOf(Oid type) {
  for (const auto& row : Types)
    if (row.Type == type) return row;
  return OtherType;
}

std::optional<CellValue> ReadInteger(std::string_view text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<CellValue> ReadNumber(const std::string& text) {
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0') return std::nullopt;
  return CellValue(text);
}

// A date, or infinity or -infinity as their words.
std::optional<CellValue> ReadDate(std::string_view text) {
  if (Platform::FindSpecialDate(text)) return CellValue(std::string(text));
  auto date = Platform::TryParseDateText(text);
  if (!date) return std::nullopt;
  return *date;
}

std::optional<CellValue> Read(Reading reading, const std::string& text) {
  switch (reading) {
    case Reading::Integer: return ReadInteger(text);
    case Reading::Number: return ReadNumber(text);
    case Reading::Date: return ReadDate(text);
    case Reading::Flag:
      if (text == "t" || text == "f") return CellValue(text == "t");
      return std::nullopt;
    case Reading::Text: return CellValue(text);
  }
  return std::nullopt;
}

// One column's values read as its type, or as texts when one does not read.
std::vector<CellValue> ReadColumn(const PGresult& result, int column, const TypeRow*& type) {
  const int rows = PQntuples(&result);
  std::vector<CellValue> values(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    if (PQgetisnull(&result, r, column)) continue;
    std::string text(PQgetvalue(&result, r, column), static_cast<std::size_t>(PQgetlength(&result, r, column)));
    auto value = Read(type->Read, text);
    if (!value) {
      type = &OtherType;
      return ReadColumn(result, column, type);
    }
    values[static_cast<std::size_t>(r)] = std::move(*value);
  }
  return values;
}

// A result may repeat a column name (SELECT 1 AS a, 2 AS a); the table's
// names must be unique, so a repeat gets a number.
std::string UniqueName(std::string name, std::set<std::string>& taken) {
  if (name.empty()) name = "?column?";
  std::string unique = name;
  for (int n = 2; !taken.insert(unique).second; ++n) unique = name + "_" + std::to_string(n);
  return unique;
}

}  // namespace

std::shared_ptr<Platform::DataTable> PostgreSqlResultTable::FromResult(const PGresult& result,
                                                                      const std::string& name) {
  auto table = std::make_shared<Platform::DataTable>(name);
  const int columns = PQnfields(&result);
  std::vector<std::vector<CellValue>> values;
  std::set<std::string> taken;
  for (int c = 0; c < columns; ++c) {
    const TypeRow* type = &RowOf(PQftype(&result, c));
    values.push_back(ReadColumn(result, c, type));
    auto column = std::make_shared<QuarnLib::Toolkit::ToolkitColumn>(UniqueName(PQfname(&result, c), taken),
                                                                     type->Column, 0);
    column->DateOnly = type->DateOnly;
    table->Columns().Add(column);
  }
  std::vector<CellValue> row(static_cast<std::size_t>(columns));
  for (int r = 0; r < PQntuples(&result); ++r) {
    for (int c = 0; c < columns; ++c) row[c] = std::move(values[c][r]);
    table->AddRow(row);
  }
  table->AcceptChanges();
  return table;
}

}  // namespace QuarnTest

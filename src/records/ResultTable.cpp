#include "records/ResultTable.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::Value* ResultTable::GetValue(const ResultRow& row, const std::string& name) const {
  const auto& values = row.GetValues(Columns);
  auto found = values.find(name);
  return found == values.end() ? nullptr : &found->second;
}

const ResultColumn* ResultTable::FindColumn(const std::string& caption) const {
  for (const auto& column : Columns)
    if (column.Caption == caption) return &column;
  return nullptr;
}

std::optional<std::string> ResultTable::FindColumnName(const std::string& caption) const {
  const auto* column = FindColumn(caption);
  return column ? column->Name : std::nullopt;
}

namespace {

Platform::Value RowsToJson(const ResultTable& table) {
  Platform::Value rows = Platform::Value::array();
  for (const auto& row : table.Rows) rows.push_back(row.ToJson());
  return rows;
}

// A table's rows come as a list: null rows are no rows of a table, and a
// table that stood for none would show as an empty one. A missing member
// still leaves the list empty.
void RowsFromJson(ResultTable& table, const Platform::Value& json) {
  if (!json.is_array()) throw Platform::ArgumentError("expected list, got " + Platform::KindName(json));
  std::vector<ResultRow> rows;
  rows.reserve(json.size());
  for (const auto& row : json) rows.push_back(ResultRow::FromJson(row));
  table.Rows = std::move(rows);
}

}  // namespace

const Platform::RecordDescriptor& ResultTable::Describe() {
  static const auto d = Platform::RecordBuilder<ResultTable>("ResultTable")
                            .OptionalText("Name", &ResultTable::Name)
                            .Custom("Rows", Platform::MemberKind::List, false, &RowsToJson, &RowsFromJson)
                            .Int32("PageNumber", &ResultTable::PageNumber)
                            .Int32("PageCount", &ResultTable::PageCount)
                            .List("Columns", &ResultTable::Columns)
                            .Build();
  return d;
}

}  // namespace QuarnLib

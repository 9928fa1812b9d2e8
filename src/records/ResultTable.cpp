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

const Platform::RecordDescriptor& ResultTable::Describe() {
  static const auto d = Platform::RecordBuilder<ResultTable>("ResultTable")
                            .OptionalText("Name", &ResultTable::Name)
                            .List("Rows", &ResultTable::Rows)
                            .Int32("PageNumber", &ResultTable::PageNumber)
                            .Int32("PageCount", &ResultTable::PageCount)
                            .List("Columns", &ResultTable::Columns)
                            .Build();
  return d;
}

}  // namespace QuarnLib

#include "tools/export/ExportColumns.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "model/Constants.h"
#include "shell/grid/ValueText.h"

namespace QuarnLib {

namespace {

bool Exportable(const ResultColumn& column) {
  return column.SourceType != HiddenSourceType && column.Name.value_or("") != ExportColumns::ReservedColumnName;
}

// The first column of the name decides the value, as a row's value map does.
const ResultColumn* FirstOfName(const std::vector<ResultColumn>& columns, const std::string& name) {
  for (const auto& column : columns)
    if (column.Name == name) return &column;
  return nullptr;
}

ExportColumns::Selected Select(const std::vector<ResultColumn>& columns, const ResultColumn& column) {
  const std::string name = column.Name.value_or("");
  const ResultColumn* first = FirstOfName(columns, name);
  return {.Caption = column.Caption.value_or(name),
          .CellIndex = first ? first->Index : -1,
          .TypeName = first ? first->TypeName : std::nullopt};
}

}  // namespace

std::vector<ExportColumns::Selected> ExportColumns::Select(const std::vector<ResultColumn>& columns,
                                                           const std::optional<std::vector<std::string>>& names) {
  std::vector<Selected> selected;
  if (!names) {
    for (const auto& column : columns)
      if (Exportable(column)) selected.push_back(QuarnLib::Select(columns, column));
    return selected;
  }
  for (const auto& name : *names)
    for (const auto& column : columns)
      if (column.Name == name && Exportable(column)) selected.push_back(QuarnLib::Select(columns, column));
  return selected;
}

std::string ExportColumns::CellText(const ResultRow& row, const Selected& column) {
  std::string scratch;
  return std::string(CellView(row, column, scratch));
}

std::string_view ExportColumns::CellView(const ResultRow& row, const Selected& column, std::string& scratch) {
  const ResultCell* cell = row.Cell(column.CellIndex);
  if (!cell || cell->IsNull()) return {};
  // Texts pass as they are, except dates, which are written as shown.
  if (cell->Kind() == CellKind::Text && !IsDateColumn(column.TypeName)) return cell->Text();
  if (cell->Kind() == CellKind::Bool) return cell->AsBool() ? TrueText : FalseText;
  // Numbers are written into the reused scratch text, in the same form as
  // the value's own text (a double keeps its ".0", a non-finite one is "null").
  char digits[64];
  char* end = nullptr;
  if (cell->Kind() == CellKind::Unsigned)
    end = std::to_chars(digits, digits + sizeof digits, cell->AsUnsigned()).ptr;
  else if (cell->Kind() == CellKind::Integer)
    end = std::to_chars(digits, digits + sizeof digits, cell->AsInteger()).ptr;
  else if (cell->Kind() == CellKind::Double && std::isfinite(cell->AsDouble()))
    end = nlohmann::detail::to_chars(digits, digits + sizeof digits, cell->AsDouble());
  if (end) {
    scratch.assign(digits, end);
    return scratch;
  }
  scratch = QuarnLib::CellText(cell->Value(), column.TypeName).value_or("");
  return scratch;
}

}  // namespace QuarnLib

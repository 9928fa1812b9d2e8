// The columns an export writes, and the text of one cell. Shared by the
// three exporters so they always agree on which columns appear.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/ResultColumn.h"
#include "records/ResultRow.h"

namespace QuarnLib {

class ExportColumns {
 public:
  // A column the grid keeps for itself; never exported.
  static constexpr const char* ReservedColumnName = "__RowKey";

  struct Selected {
    std::string Caption;
    // The Index of the first column of the selected column's name: a row's
    // value for a name is the cell of that column.
    int32_t CellIndex = 0;
    // The ColumnKind name of that column: date-times are written as shown.
    std::optional<std::string> TypeName;
  };

  // The exportable columns (not hidden by source type, not the reserved
  // name): in the order of `names` when given (a name without such a column
  // is skipped, a name given twice repeats its column), else in table order.
  static std::vector<Selected> Select(const std::vector<ResultColumn>& columns,
                                      const std::optional<std::vector<std::string>>& names);

  // The row's value in the column as the grid shows it; empty for a missing
  // or null value.
  static std::string CellText(const ResultRow& row, const Selected& column);
  // The same text without a copy or an allocation per cell, for the
  // exporters' per-cell loops: a view of the row's own text or of a fixed
  // flag text, or of `scratch` (reused) for a number or a date-time. Valid
  // while the row and `scratch` are unchanged.
  static std::string_view CellView(const ResultRow& row, const Selected& column, std::string& scratch);
};

}  // namespace QuarnLib

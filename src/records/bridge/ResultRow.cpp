/*
 * Describes a bridge row as its index followed by its cells.
 */
#include "records/bridge/ResultRow.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib::Bridge {

const Platform::RecordDescriptor& ResultRow::Describe() {
  // ResultCells is a type of its own, not a plain vector, so two lambdas leave the conversion to
  // it; reading replaces the row's cells as a whole.
  static const auto d = Platform::RecordBuilder<ResultRow>("ResultRow")
                            .Int32("Index", &ResultRow::Index)
                            .Custom("Cells", Platform::MemberKind::List, false,
                                    [](const ResultRow& row) { return row.Cells.ToJson(); },
                                    [](ResultRow& row, const Platform::Value& v) { row.Cells = ResultCells::FromJson(v); })
                            .Build();
  return d;
}

}  // namespace QuarnLib::Bridge

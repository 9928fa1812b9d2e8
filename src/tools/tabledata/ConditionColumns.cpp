/*
 * Reads the table model's current result to tell which captions a condition may name and which
 * column a caption stands for. The condition form fills its picker here; the filter list resolves
 * the picked caption and measures widths here.
 */
#include "tools/tabledata/ConditionColumns.h"

#include "records/ResultTable.h"
#include "platform/Errors.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/grid/GridAdapter.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/BaseScreenController.h"
#include "tools/TableDataExtensions.h"

namespace QuarnLib {

std::vector<std::string> ConditionColumns::Captions(BaseListModel& table) {
  std::vector<std::string> captions;
  if (!table.ResultTable) return captions;
  for (const auto& column : table.ResultTable->Columns) {
    // Searching back from position 0 makes this a prefix test. A column without a name counts as
    // "".
    if (column.Name.value_or("").rfind(GridAdapter::ImageColumnMarker, 0) == 0) continue;
    if (column.SourceType && *column.SourceType == HiddenSourceType) continue;
    captions.push_back(column.Caption.value_or(column.Name.value_or("")));
  }
  return captions;
}

std::shared_ptr<BaseListModel> ConditionColumns::TableOfForm(const DetailScreenController& form) {
  auto owner = form.Owner();
  auto table = owner ? TableDataExtensions::GetParentModel(owner->Parent) : nullptr;
  if (!table) throw Platform::InvalidOperation("The table of this condition is gone");
  return table;
}

std::shared_ptr<ResultColumn> ConditionColumns::Find(BaseListModel& table, const std::optional<std::string>& caption) {
  if (!caption || !table.ResultTable) return nullptr;
  const ResultColumn* column = table.ResultTable->FindColumn(*caption);
  // The caller owns this copy, so it doesn't point into the table's result.
  return column ? std::make_shared<ResultColumn>(*column) : nullptr;
}

// Skips UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9, where C3 counts and A9 doesn't, giving
// 1.
int32_t ConditionColumns::Length(const std::string& text) {
  int32_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace QuarnLib

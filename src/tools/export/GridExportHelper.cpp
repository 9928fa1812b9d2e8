/*
 * Feeds a grid's columns, rows and names into the shared export flow. The column chooser's
 * callback stores the names and opens the choice; Snapshot later combines them with the rows the
 * model holds at that moment. The owner is looked up afresh through the weak pointer at each step,
 * so a grid that has gone gives no rows, an empty title or no action, and only Snapshot throws.
 */
#include "tools/export/GridExportHelper.h"

#include "records/NodeDescriptor.h"
#include "records/ResultTable.h"
#include "platform/Errors.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/GridScreenController.h"
#include "tools/ToolTexts.h"
#include "tools/files/FileNameRule.h"
#include "tools/tabledata/TableParts.h"

namespace QuarnLib {

std::shared_ptr<GridScreenController> GridExportHelper::OwnerGridScreen() const {
  return std::dynamic_pointer_cast<GridScreenController>(ExportOwner());
}

std::shared_ptr<BaseListModel> GridExportHelper::Model() const {
  auto owner = OwnerGridScreen();
  return owner ? owner->Data : nullptr;
}

void GridExportHelper::Attach() {
  auto grid = OwnerGridScreen();
  if (!grid) return;
  auto self = std::static_pointer_cast<GridExportHelper>(shared_from_this());
  // The callback keeps the helper alive until the chooser answers. The helper refers back to the
  // grid only weakly, so the two form no ownership cycle.
  grid->ShowColumnChooser([self](const std::vector<std::string>& names) { self->ShowExport(names); });
}

void GridExportHelper::ShowExport(const std::vector<std::string>& names) {
  ColumnNames = names;
  if (names.empty()) {
    // Without a result table the list stays present but empty, unlike the absent list before
    // ShowExport has run.
    ColumnNames.emplace();
    auto model = Model();
    if (model && model->ResultTable)
      for (const auto& column : model->ResultTable->Columns) ColumnNames->push_back(column.Name.value_or(""));
  }
  ShowExportMenu();
}

std::vector<std::shared_ptr<Platform::Object>> GridExportHelper::GetExportRows() const {
  auto model = Model();
  if (!model) return {};
  // A filter with no rows to give yields an empty list, not the full one, so hidden rows do not
  // slip into the file.
  if (model->IsFiltered) return model->FilteredRows.value_or(std::vector<std::shared_ptr<Platform::Object>>{});
  return model->Rows().value_or(std::vector<std::shared_ptr<Platform::Object>>{});
}

bool GridExportHelper::CanExport() const {
  auto model = Model();
  // An empty row list still passes; only a missing one, or a model with neither a result table nor
  // columns, blocks the export.
  return model && model->Rows().has_value() && (model->ResultTable || !model->Columns().empty());
}

ExportSnapshot GridExportHelper::Snapshot(const std::string& title) const {
  auto model = Model();
  if (!model) throw Platform::InvalidOperation("The grid's rows are gone");
  auto snapshot = TakeSnapshot(*model, GetExportRows(), ColumnNames, title);
  // A grid holds one page of the result: the messages say which rows.
  if (model->ResultTable)
    snapshot.Coverage =
        ToolTexts::RowsCovered(snapshot.Rows.size(), model->ResultTable->PageNumber, model->ResultTable->PageCount);
  return snapshot;
}

std::string GridExportHelper::FileStemOf(BaseListModel& model, const std::string& fallback) {
  if (!model.Screen()) return fallback;
  const auto parts = TableParts::Of(model);
  // Parts such as "sales" and "orders" give "orders"; a name that breaks the file name rule is
  // dropped for the fallback, not altered.
  if (!parts || parts->empty() || !FileNameRule::IsValid(parts->back())) return fallback;
  return parts->back();
}

std::string GridExportHelper::SaveFileStem() const {
  auto model = Model();
  return model ? FileStemOf(*model, DocumentTitle()) : DocumentTitle();
}

std::string GridExportHelper::DocumentTitle() const {
  auto owner = ExportOwner();
  return owner ? owner->Title() : std::string();
}

void GridExportHelper::ReturnToOwner() {
  auto owner = OwnerGridScreen();
  if (owner) owner->NavigateBack(owner->Node ? owner->Node->Name.value_or("") : "");
}

}  // namespace QuarnLib

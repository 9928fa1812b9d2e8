/*
 * Builds the form that edits one SortCondition: a column picker and a direction switch. The owner
 * passed to the base constructor comes first, because the picker's options are then looked up
 * through the form itself.
 */
#include "tools/tabledata/SortDetailScreenController.h"

#include "records/SortCondition.h"
#include "shell/theme/TextTable.h"
#include "tools/tabledata/ConditionColumns.h"
#include "tools/tabledata/TableDataForms.h"
#include "tools/tabledata/TableDataTexts.h"

namespace QuarnLib {

SortDetailScreenController::SortDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : DetailScreenController(owner) {
  TitleText = TextTable::SortTitle();
  // The row keys are the SortCondition member names, the same two that SortListModel uses as
  // column keys.
  Items = {
      TableDataForms::PickerRow("ColumnName", TableDataTexts::ColumnTitle(), GetColumnOptions()),
      std::make_shared<DetailItem>(DetailItemKind::Switch, "DirectionFlag", TableDataTexts::AscendingTitle()),
  };
}

std::vector<std::string> SortDetailScreenController::GetColumnOptions() const {
  return ConditionColumns::Captions(*ConditionColumns::TableOfForm(*this));
}

// Only the column can be missing, since either state of the switch is a valid direction. AllFilled
// reads the text through the pointer during this call, so the condition needs to live no longer
// than that.
bool SortDetailScreenController::Validate(const std::shared_ptr<Platform::Object>& item) {
  auto condition = Platform::CheckedCast<SortCondition>(item);
  return TableDataForms::AllFilled({{&condition->ColumnName, TableDataTexts::ColumnTitle()}});
}

Platform::Size SortDetailScreenController::PreferredSize() {
  return {TableDataForms::FormWidth, DetailScreenController::PreferredSize().Height};
}

void SortDetailScreenController::Register(Platform::TypeRegistry& registry) {
  TableDataForms::Register<SortDetailScreenController>(registry);
}

}  // namespace QuarnLib

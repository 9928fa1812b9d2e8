/*
 * Builds the form for one filter condition and checks it before it is saved. The pickers are
 * filled while the form is constructed, the column choices coming from the table behind the owner
 * screen. Once Validate passes, the filter list model completes the condition and stores it in the
 * table.
 */
#include "tools/tabledata/FilterDetailScreenController.h"

#include "records/FilterCondition.h"
#include "shell/theme/TextTable.h"
#include "toolkit/DataTableHelpers.h"
#include "tools/tabledata/ConditionColumns.h"
#include "tools/tabledata/TableDataForms.h"
#include "tools/tabledata/TableDataTexts.h"

namespace QuarnLib {

FilterDetailScreenController::FilterDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : DetailScreenController(owner) {
  TitleText = TextTable::FilterTitle();
  // The keys are the member names of FilterCondition, the same ones FilterListModel uses as column
  // keys. GetColumnOptions needs the owner that the base constructor received, and it throws when
  // the table is gone, so no form is made then.
  Items = {
      TableDataForms::PickerRow("Joiner", TableDataTexts::JoinerTitle(), GetJoinerOptions()),
      TableDataForms::PickerRow("ColumnName", TableDataTexts::ColumnTitle(), GetColumnOptions()),
      TableDataForms::PickerRow("Operator", TableDataTexts::OperatorTitle(), GetOperatorOptions()),
      std::make_shared<DetailItem>(DetailItemKind::Text, "Value", TableDataTexts::ValueTitle()),
  };
}

std::vector<std::string> FilterDetailScreenController::GetJoinerOptions() {
  return {Toolkit::DataTableHelpers::AndJoiner, Toolkit::DataTableHelpers::OrJoiner};
}

std::vector<std::string> FilterDetailScreenController::GetOperatorOptions() {
  using O = Toolkit::DataTableHelpers::Operators;
  return {O::Equal, O::NotEqual, O::Greater, O::GreaterOrEqual, O::Less, O::LessOrEqual, O::Contains, O::StartsWith};
}

std::vector<std::string> FilterDetailScreenController::GetColumnOptions() const {
  return ConditionColumns::Captions(*ConditionColumns::TableOfForm(*this));
}

// The joiner is required for the first condition too, although it isn't used there. A first
// condition that later follows another one then already has its joiner.
bool FilterDetailScreenController::Validate(const std::shared_ptr<Platform::Object>& item) {
  auto condition = Platform::CheckedCast<FilterCondition>(item);
  return TableDataForms::AllFilled({{&condition->Joiner, TableDataTexts::JoinerTitle()},
                                    {&condition->ColumnName, TableDataTexts::ColumnTitle()},
                                    {&condition->Operator, TableDataTexts::OperatorTitle()},
                                    {&condition->Value, TableDataTexts::ValueTitle()}});
}

Platform::Size FilterDetailScreenController::PreferredSize() {
  // The width is fixed for the condition forms; the height stays the one the base form works out.
  return {TableDataForms::FormWidth, DetailScreenController::PreferredSize().Height};
}

void FilterDetailScreenController::Register(Platform::TypeRegistry& registry) {
  TableDataForms::Register<FilterDetailScreenController>(registry);
}

}  // namespace QuarnLib

/*
 * Turns the owner grid's selected row into the items and values of a read-only form. LoadCommands
 * finds the row through the owner, walks the columns once, and adds for each shown one an item and
 * an entity value under the same name; the filled entity goes to the base form last. The title is
 * also read through the owner, while the export helper is created and invoked by name through the
 * type registry, so this code does not depend on its class.
 */
#include "shell/screens/RowDetailScreenController.h"

#include <nlohmann/json.hpp>

#include "records/DatabaseNodeDescriptor.h"
#include "model/validation/MessageTexts.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "model/RowMap.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/forms/DetailCommandTarget.h"
#include "shell/forms/DetailEntity.h"
#include "shell/grid/ValueText.h"
#include "shell/grid/GridAdapter.h"

namespace QuarnLib {

RowDetailScreenController::RowDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : DetailScreenController(owner) {
  ShowsSaveButton = false;
}

void RowDetailScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<RowDetailScreenController>(TypeName, DetailScreenController::TypeName)
      .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
        return std::make_shared<RowDetailScreenController>(Platform::CheckedCast<BaseScreenController>(owner));
      });
}

void RowDetailScreenController::LoadCommands() {
  DetailScreenController::LoadCommands();
  // Set after the base call, so these two commands replace whatever list the base left.
  Commands = {DetailCommandTarget::CloseCode, DetailCommandTarget::ExportCode};
  CommandTarget = std::make_shared<DetailCommandTarget>(SelfAs<DetailScreenController>());

  auto owner = Owner();
  if (!owner || !owner->Data) throw Platform::InvalidOperation("The row's list is gone");
  auto row = Platform::CheckedCast<ResultRowItem>(owner->Data->GetItem(owner->SelectedIndex));
  if (!row) throw Platform::InvalidCast("No row is selected to show");
  // A static empty list lets columns be a reference in both cases; without a result table the form
  // gets no rows.
  static const std::vector<ResultColumn> none;
  const auto& columns = owner->Data->ResultTable ? owner->Data->ResultTable->Columns : none;
  const auto& values = row->GetValues(columns);

  auto entity = std::make_shared<RowMap>();
  Items.clear();
  for (const auto& column : columns) {
    const std::string name = column.Name.value_or("");
    if (GridAdapter::IsImageColumn(name)) continue;
    if (column.SourceType == HiddenSourceType) continue;
    auto item = std::make_shared<DetailItem>(DetailItemKind::ReadOnly, name, column.Caption.value_or(name));
    // A database NULL shows as the dimmed mark, apart from an empty text.
    item->NullText = NullMark;
    Items.push_back(item);
    auto value = values.find(name);
    // A column the row has no value for keeps this default value, so its item still has an entry
    // in the entity.
    Platform::Value shown;
    if (value != values.end()) {
      auto text = CellText(value->second, column.TypeName);
      // Only strings are replaced by their cell text: the number 12 goes in as a number, and a
      // string for which CellText gives nothing goes in unchanged.
      shown = value->second.is_string() && text ? Platform::Value(*text) : value->second;
    }
    entity->Values.Set(name, shown);
  }
  SetItem(entity);
}

void RowDetailScreenController::UpdateTitle() {
  std::string title = MessageTexts::RowDetailTitle().value_or("");
  auto owner = Owner();
  auto node = owner ? std::dynamic_pointer_cast<DatabaseNodeDescriptor>(owner->Node) : nullptr;
  // Only the first parameter name is looked up; if any part is absent or the value has no text,
  // the general title stays.
  if (node && owner->Data && node->ParameterNames && !node->ParameterNames->empty()) {
    auto value = owner->Data->GetAncestorValue(node->Name.value_or(""), node->ParameterNames->front(), owner->Parent);
    if (auto text = ValueText(value)) title = *text;
  }
  SetTitle(title);
}

void RowDetailScreenController::ShowExportMenu() {
  auto& registry = Platform::TypeRegistry::App();
  auto helper = registry.CreateWithOwner(ExportHelperTypeName, shared_from_this());
  registry.Invoke(*helper, ExportMethodName, {});
}

}  // namespace QuarnLib

/*
 * Lists the data-entry fields that the local store holds for one table and writes changes back to
 * it. The store is the source of the rows: saving writes there first and then has the screen
 * reload. When a load finds no fields, the user is offered a set made from the table's columns,
 * and accepting it creates them and reloads the list.
 */
#include "tools/tabledata/FormFieldListModel.h"

#include <algorithm>

#include "records/NodeDescriptor.h"
#include "records/TileItem.h"
#include "model/store/FormField.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/TextCompare.h"
#include "platform/TypeRegistry.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/ConditionColumns.h"
#include "tools/tabledata/TableDataTexts.h"

namespace QuarnLib {

using Tables = TableDataExtensions;

void FormFieldListModel::Load(const std::shared_ptr<ChildParameter>&) {
  auto fields = Tables::GetFormColumns(*this);
  // The empty rows are set before the question appears, so the list is already in a valid state
  // while it waits. After a "No", a later load that still finds nothing asks again.
  SetRows(std::vector<ObjectPtr>(fields.begin(), fields.end()));
  if (fields.empty()) OfferFieldsFromColumns();
}

void FormFieldListModel::OfferFieldsFromColumns() {
  // The answer may come after the list is closed. A weak pointer lets the model go meanwhile, and
  // the callback then does nothing. shared_from_this needs a model held by a shared_ptr, as the
  // registered factory makes it.
  std::weak_ptr<FormFieldListModel> weak = std::static_pointer_cast<FormFieldListModel>(shared_from_this());
  AlertHelper::Confirm(TableDataTexts::FormFieldsTitle(), TableDataTexts::NoFormFieldsText(),
                       MessageTexts::YesText().value_or(""), MessageTexts::NoText().value_or(""), [weak] {
                         auto self = weak.lock();
                         auto table = self ? Tables::RowTableModel(*self) : nullptr;
                         if (!table) return;
                         Tables::CreateFormFields(*table);
                         // The new fields are in the store but not yet in the rows, so the screen
                         // has to read them again.
                         if (auto screen = Tables::GridScreen(*self)) screen->ReloadData();
                       });
}

std::vector<std::string> FormFieldListModel::ColumnTitles() {
  return {TableDataTexts::PositionTitle(), TableDataTexts::ColumnTitle(), TableDataTexts::TypeTitle()};
}

std::vector<std::string> FormFieldListModel::ColumnKeys() { return {"Position", "Name", "FieldType"}; }

std::vector<int32_t> FormFieldListModel::ColumnWidths() {
  const auto& rows = Rows();
  if (!rows || rows->empty()) return {PositionWidth, EmptyWidth, EmptyWidth};
  int32_t name = 0, type = 0;
  for (const auto& row : *rows)
    if (auto field = std::dynamic_pointer_cast<FormField>(row)) {
      name = std::max(name, ConditionColumns::Length(field->Name.value_or("")));
      type = std::max(type, ConditionColumns::Length(field->FieldType.value_or("")));
    }
  // Each text column gets one spare character: a longest name of 10 and type of 6 give 11 and 7.
  // The position column keeps its fixed width.
  return {PositionWidth, name + 1, type + 1};
}

bool FormFieldListModel::Match(const ObjectPtr& item, const std::string& filter) {
  auto field = std::dynamic_pointer_cast<FormField>(item);
  // The search covers the name alone, though the type is shown as well.
  return field && ContainsIgnoringCase(field->Name.value_or(""), filter);
}

std::shared_ptr<TileItem> FormFieldListModel::GetTileItem(int index) {
  auto field = std::dynamic_pointer_cast<FormField>(GetItem(index));
  return std::make_shared<TileItem>(field ? field->Name : std::nullopt, DefaultRowImageName(), field);
}

void FormFieldListModel::OnAdd() {
  auto field = std::make_shared<FormField>();
  // Positions start at 1: an empty or unset list gives 1, three rows give 4.
  field->Position = static_cast<int32_t>(Rows() ? Rows()->size() : 0) + 1;
  Tables::RequireGridScreen(*this)->ShowDetail(field, false);
}

void FormFieldListModel::OnCode3() { Tables::ConfirmDeleteRow(*this); }

void FormFieldListModel::OnCode4() {
  if (auto screen = Tables::GridScreen(*this)) screen->ReloadData();
}

void FormFieldListModel::OnCode19() { Tables::FocusSearch(*this); }

void FormFieldListModel::OnCode20() { Tables::ExportRows(*this); }

bool FormFieldListModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  auto field = Platform::CheckedCast<FormField>(item);
  auto screen = Tables::RequireGridScreen(*this);
  // An insert needs the kind and table name the field is stored under; an update passes the field
  // alone. Another action code writes nothing, but the list still reloads and the save counts as
  // done.
  if (screen->ActionCode == ActionCode::Add)
    LocalStore::InsertFormField(screen->GetDatabaseKind(), Tables::TableName(*this), *field);
  else if (screen->ActionCode == ActionCode::Edit)
    LocalStore::UpdateFormField(*field);
  screen->ReloadData();
  return true;
}

std::string FormFieldListModel::DeleteQuestion(int index) {
  auto field = std::dynamic_pointer_cast<FormField>(GetItem(index));
  // A row that isn't a form field has no name to show, so the base class words the question.
  if (!field) return BaseListModel::DeleteQuestion(index);
  return DeleteQuestionNaming(TextTable::DeleteFormFieldNoun(), field->Name.value_or(""));
}

bool FormFieldListModel::DeleteItem() {
  auto screen = Tables::RequireGridScreen(*this);
  // The selection is read at this point, so it must still be the row that the delete question
  // named. CheckedCast guards against a row of another type.
  LocalStore::DeleteFormField(*Platform::CheckedCast<FormField>(GetItem(screen->SelectedIndex)));
  return true;
}

void FormFieldListModel::Register(Platform::TypeRegistry& registry) {
  registry.Register<FormFieldListModel>(TypeName, BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<FormFieldListModel>();
  });
}

}  // namespace QuarnLib

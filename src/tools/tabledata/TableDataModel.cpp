/*
 * Connects the list's commands for a table's rows to the shared table helpers and the row
 * statements. Loading moves to the first page, and PageOrder supplies the key order. Adding and
 * editing open the record form, whose row comes back through SaveItem; deleting checks, asks and
 * then goes through DeleteItem. The model itself keeps no state here.
 */
#include "tools/tabledata/TableDataModel.h"

#include "platform/TypeRegistry.h"
#include "shell/screens/GridScreenController.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/KeyOrder.h"
#include "tools/tabledata/RowStatementRun.h"

namespace QuarnLib {

using Tables = TableDataExtensions;

void TableDataModel::Load(const std::shared_ptr<ChildParameter>&) { Tables::MovePage(*this, Tables::FirstPage); }

std::vector<SortCondition> TableDataModel::PageOrder(const QuarnLib::ResultTable& shown) {
  return KeyOrder::Of(*this, shown);
}

std::optional<std::string> TableDataModel::Title() { return Tables::BuildTitle(*this); }

bool TableDataModel::Match(const ObjectPtr& item, const std::string& filter) { return Tables::RowMatches(item, filter); }

void TableDataModel::OnRowSelected(int) {
  auto screen = Tables::RequireGridScreen(*this);
  // An unset and an empty child name both mean that there is nothing to open.
  if (screen->Node && screen->Node->ChildNodeName && !screen->Node->ChildNodeName->empty()) screen->OpenChildNode(false);
}

void TableDataModel::OnCode12() { Tables::ReturnToKindRoot(*Tables::RequireGridScreen(*this)); }

void TableDataModel::OnCode7(const ObjectPtr& sender) { Tables::ShowOwnerMenu(*this, sender); }

void TableDataModel::OnAdd() {
  if (Tables::CheckTableForm(*this)) Tables::AddRowWithForm(*this);
}

void TableDataModel::OnEdit() { Tables::EditRowWithForm(*this); }

bool TableDataModel::CanEdit() { return Tables::CheckSelection(*this) && Tables::CheckTableForm(*this); }

bool TableDataModel::CanDelete() { return Tables::CheckSelection(*this) && Tables::CheckTableForm(*this); }

void TableDataModel::OnCode3() {
  // The selection and form checks run before the question, so the user is not asked about a row
  // that cannot be deleted. DeleteSelectedRow repeats them once the answer is in.
  if (CanDelete()) Tables::ConfirmDeleteRow(*this);
}

void TableDataModel::OnCode20() { TableDataExtensions::ExportRows(*this); }

void TableDataModel::OnCode9() { TableDataExtensions::MailPageAsCsv(*this); }

void TableDataModel::OnCode33() { Tables::RequireGridScreen(*this)->OpenChartList(); }

std::string TableDataModel::DeleteQuestion(int) { return Tables::RowDeleteQuestion(*this); }

bool TableDataModel::DeleteItem() {
  // True means that the row count query was handed to the screen, not that the row is gone: the
  // DELETE follows only if the count is one.
  return RowStatementRun::DeleteSelectedRow(*this);
}

bool TableDataModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  RowStatementRun::SaveRow(*this, item);
  // SaveRow shows its own errors, so false here does not tell a failure from a statement under
  // way.
  return false;
}

void TableDataModel::Register(Platform::TypeRegistry& registry) {
  registry.Register<TableDataModel>(TypeName, BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<TableDataModel>();
  });
}

}  // namespace QuarnLib

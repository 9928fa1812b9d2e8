// The list model of a table's paged rows, the same for every database kind:
// it pages through the node's query (later pages come from the bridge's
// cached result), keeps the table's filter and sort conditions, offers the
// page picker and the table menu, and adds, edits and deletes rows through
// the record form. Each change is one statement that the kind's row
// statement maker builds and the grid screen runs; the page then reloads.
#pragma once

#include <memory>

#include "shell/lists/BaseListModel.h"
#include "tools/tabledata/TablePaging.h"

namespace QuarnLib {

class TableDataModel : public BaseListModel, public TablePaging {
 public:
  static constexpr const char* TypeName = "TableDataModel";

  // The first page.
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // Without a sort order of the user's, pages follow the table's key fields.
  std::vector<SortCondition> PageOrder(const QuarnLib::ResultTable& shown) override;
  std::optional<std::string> Title() override;
  bool Match(const ObjectPtr& item, const std::string& filter) override;

  // A row opens the node's child (the editable rows below a table's paged
  // data); where there is none, choosing a row only selects it.
  void OnRowSelected(int index) override;
  // Back (12) leaves the table's data for the kind's root.
  void OnCode12() override;
  // Code 7: the table menu at the button.
  void OnCode7(const ObjectPtr& sender) override;
  // Add and edit open the record form once the table has a usable form.
  void OnAdd() override;
  void OnEdit() override;
  // Delete asks first.
  void OnCode3() override;
  // Export of the rows (20), and the page mailed as CSV (9).
  void OnCode20() override;
  void OnCode9() override;
  // The table's saved charts (33), drawn from the page shown.
  void OnCode33() override;
  bool CanEdit() override;
  bool CanDelete() override;
  // DELETE of the selected row's key.
  bool DeleteItem() override;
  // Names the row by its key values.
  std::string DeleteQuestion(int index) override;
  // INSERT (add) or UPDATE (edit) of the record form's row map. Always false:
  // the statement runner closes the form once the server took the statement.
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen) override;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib

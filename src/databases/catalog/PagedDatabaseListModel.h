// A database list whose node may page its rows (its actions hold the page
// code, as a table's rows do): such a node loads its first page and pages
// through the bridge's cached result with the table's filter and sort
// conditions and the table menu, in the key's order while no sort is set;
// any other node loads every row at once.
#pragma once

#include <memory>

#include "databases/catalog/DatabaseListModel.h"
#include "tools/tabledata/TablePaging.h"

namespace QuarnLib {

class PagedDatabaseListModel : public DatabaseListModel, public TablePaging {
 public:
  // The first page where the node pages, else every row.
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // Refresh: the node's query runs again (the page shown, where it pages).
  void OnCode4() override;
  // Code 7: the table menu (pages and condition lists) at the button.
  void OnCode7(const ObjectPtr& sender) override;
  // Where the node pages a table's rows, they follow its key fields
  // (KeyOrder), so a row the server moves when it is changed stays in place.
  std::vector<SortCondition> PageOrder(const QuarnLib::ResultTable& shown) override;

 protected:
  // The node pages its rows.
  bool Pages() const;
};

}  // namespace QuarnLib

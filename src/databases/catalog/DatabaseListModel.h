// The list model every kind's database lists share: the node's query loads
// the rows, the search looks at every text of a row, a row's tile is titled
// by the node's first identifying column, opening a row opens the node's
// child, the rows show as rows or tiles, a row's values open in a form, and
// the rows are exported or mailed as every grid's are. The kinds' browser
// models add their list commands on top.
#pragma once

#include <memory>
#include <string>

#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class DatabaseListModel : public BaseListModel {
 public:
  // The node's query's rows.
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // A row matches when the text of one of its cells contains the search text.
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  // A row's tile is titled by the node's first identifying column.
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  // The rows show the child's image when they open a node of sub-nodes.
  std::optional<std::string> DefaultRowImageName() override;
  // Opening a row opens the node's child for it (nothing when it has none).
  void OnRowSelected(int index) override;
  // Export of the rows shown (20), and the page mailed as CSV (9).
  void OnCode20() override;
  void OnCode9() override;
  // Search (19): the search bar above the rows takes the keyboard.
  void OnCode19() override;
  // Columns (41): the rows shown in the node's other layout, rows or tiles.
  void OnCode41(const ObjectPtr& sender) override;
  // Info (18): the selected row's every value in a read-only form.
  void OnCode18() override;
};

}  // namespace QuarnLib

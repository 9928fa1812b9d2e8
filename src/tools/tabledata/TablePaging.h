// The paging side of a list model that pages a table's rows, mixed into a
// BaseListModel subclass: the table menu's page moves and condition lists,
// and the grid's page picker (entries "page / pages"; choosing one loads
// that page). Every operation works on the model it is mixed into.
#pragma once

#include <vector>

#include "records/SortCondition.h"
#include "shell/forms/HorizontalPickerView.h"
#include "shell/nodes/TableModeTarget.h"

namespace QuarnLib {

class BaseListModel;
class ResultTable;

class TablePaging : public TableModeTarget, public HorizontalPickerDataSource, public HorizontalPickerDelegate {
 public:
  // The table menu.
  void MovePage(int move) override;
  void OpenConditionList(int list) override;
  // Loads the page; a forced new query is used up by it.
  void LoadPage(int pageNumber) override;
  // The order of the pages of `shown` while the user set no sort order: none
  // here (the bridge's own); a table's rows take their key's.
  virtual std::vector<SortCondition> PageOrder(const ResultTable& shown) {
    (void)shown;
    return {};
  }

  // The page picker.
  int NumberOfItems(HorizontalPickerView& picker) override;
  std::string TitleForItem(HorizontalPickerView& picker, int index) override;
  void DidSelectItem(HorizontalPickerView& picker, int index) override;

 private:
  BaseListModel& Model();
};

}  // namespace QuarnLib

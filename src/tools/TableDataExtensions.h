// The operations every grid list model shares, over the model and its grid
// screen: typed access to the grid screen, the selection check, the
// confirmed delete with the selection after it, and the export and mail of
// rows. Stateless.
#pragma once

#include <memory>

namespace QuarnLib {

class BaseListModel;
class GridScreenController;

class TableDataExtensions {
 public:
  // The model's screen as a grid screen; null when it is gone, InvalidCast
  // for another screen.
  static std::shared_ptr<GridScreenController> GridScreen(const BaseListModel& model);
  // A row is selected and the model has rows; otherwise the no-selection
  // message is shown and the answer is false.
  static bool CheckSelection(const BaseListModel& model);
  // After the selection check: asks, and on confirmation deletes.
  static void ConfirmDeleteRow(BaseListModel& model);
  // The model's delete, then a new selection; a failure is shown as an
  // error message.
  static void DeleteAndReselect(BaseListModel& model);
  // The grid is made again with the other layout, and its rows loaded again.
  static void ResetGrid(BaseListModel& model);
  // Starts the export of the grid's rows: the column chooser, then the
  // choice of format and of save or mail.
  static void ExportRows(BaseListModel& model);
  // Mails the rows of the page shown as CSV (every exportable column); an
  // empty page sends nothing.
  static void MailPageAsCsv(BaseListModel& model);
};

}  // namespace QuarnLib

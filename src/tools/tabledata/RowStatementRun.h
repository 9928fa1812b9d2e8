// The row statements of a list that shows a table's rows, through the
// kind's statement maker (the safe row builder on the table's escaped
// name) and the grid screen's statement runner, which closes the form and
// reloads on success and keeps the form's input on failure.
#pragma once

#include <memory>

#include "platform/Object.h"

namespace QuarnLib {

class BaseListModel;
class RowStatementMaker;

class RowStatementRun {
 public:
  // The kind's maker, by its table-name rule; NotSupported for a kind
  // without one.
  static std::shared_ptr<RowStatementMaker> Maker(BaseListModel& model);
  // The record form's row: an INSERT when the screen's code is add, an
  // UPDATE keyed by the selected row when it is edit (after the selection
  // check) that sets only the fields whose value differs from the selected
  // row's (an edit without a change sends nothing and closes the form),
  // nothing otherwise. A failure before the statement goes out is
  // shown; the form stays open either way.
  static void SaveRow(BaseListModel& model, const std::shared_ptr<Platform::Object>& item);
  // The DELETE of the selected row; false, and nothing sent, after a failed
  // selection or key-field check.
  static bool DeleteSelectedRow(BaseListModel& model);
};

}  // namespace QuarnLib

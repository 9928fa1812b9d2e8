// The column chooser before an export: a form of check rows, one per column
// of a result (all ticked), that the user unticks and moves; its done action
// closes it and hands the ticked columns' names, in the order left on
// screen, to a callback.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/ResultColumn.h"
#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class ColumnSelectOrderScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_Screen_ColumnSelectOrderScreenController";
  using SelectionCallback = std::function<void(const std::vector<std::string>& names)>;

  ColumnSelectOrderScreenController(const std::shared_ptr<BaseScreenController>& owner,
                                    const std::vector<ResultColumn>& columns, SelectionCallback callback);

  SelectionCallback Callback;

  // The done action instead of a save through the list model: closes the
  // form, then reports the ticked names in the current row order.
  bool Save() override;
  void ApplySelection();
};

}  // namespace QuarnLib

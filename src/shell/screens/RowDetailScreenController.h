// One row of a grid as a read-only form: a ReadOnly row per shown column of
// the owner grid's selected row, captioned with the column's caption. It
// offers close (12) and export (20) and no Save button.
#pragma once

#include <memory>

#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class RowDetailScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_Screen_RowDetailScreenController";
  // The export helper of the data tools, created by name for this screen.
  static constexpr const char* ExportHelperTypeName = "DetailExportHelper";
  static constexpr const char* ExportMethodName = "ShowExportMenu";

  explicit RowDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);

  // The row-detail title, or the value of the node's first parameter column
  // in the owner's selected row when there is one.
  void UpdateTitle() override;
  // Export of the row's values (the data tools' export helper).
  void ShowExportMenu();

  static void Register(Platform::TypeRegistry& registry);

 protected:
  // Close and export; the rows and the entity from the owner's selected row.
  void LoadCommands() override;
};

}  // namespace QuarnLib

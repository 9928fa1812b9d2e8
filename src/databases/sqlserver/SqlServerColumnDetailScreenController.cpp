/*
 * Configures the shared column form with two lookups and a cell name, so this class adds no
 * behaviour of its own.
 */
#include "databases/sqlserver/SqlServerColumnDetailScreenController.h"

#include "databases/sqlserver/SqlServerTableColumnsModel.h"
#include "model/protocol/SqlServerProtocol.h"
#include "shell/screens/BaseScreenController.h"

namespace QuarnLib {

SqlServerColumnDetailScreenController::SqlServerColumnDetailScreenController(
    const std::shared_ptr<BaseScreenController>& owner)
    : ColumnDetailScreenController(
          owner, {.ModelOf = [](const std::shared_ptr<BaseScreenController>& screen) -> std::shared_ptr<BaseListModel> {
                    // A missing screen, or one whose data is another model type, gives null.
                    return screen ? std::dynamic_pointer_cast<SqlServerTableColumnsModel>(screen->Data) : nullptr;
                  },
                  .TypeNames = [](BaseListModel& model) {
                    // The unchecked cast holds only for a model that ModelOf returned, where the
                    // type was already tested.
                    return static_cast<SqlServerTableColumnsModel&>(model).GetDataTypeNames();
                  },
                  .NameCell = std::string(SqlServerProtocol::ColumnCells::NameColumn)}) {}

}  // namespace QuarnLib

/*
 * Makes the shared saved-connection form a SQL Server form by handing its base the result of
 * SqlServerConnectionKind(), adding no behaviour.
 */
#include "databases/sqlserver/SqlServerDetailScreenController.h"

#include "databases/sqlserver/SqlServerConnectionKind.h"

namespace QuarnLib {

SqlServerDetailScreenController::SqlServerDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : SavedConnectionDetailScreenController(owner, SqlServerConnectionKind()) {}

}  // namespace QuarnLib

/*
 * The PostgreSQL form adds no behaviour of its own: SavedConnectionDetailScreenController does the
 * work, given the owner and PostgreSqlConnectionKind().
 */
#include "databases/postgresql/PostgreSqlDetailScreenController.h"

#include "databases/postgresql/PostgreSqlConnectionKind.h"

namespace QuarnLib {

PostgreSqlDetailScreenController::PostgreSqlDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : SavedConnectionDetailScreenController(owner, PostgreSqlConnectionKind()) {}

}  // namespace QuarnLib

/*
 * Binds the shared saved-connection form to the MySQL connection kind and adds no behaviour of its
 * own.
 */
#include "databases/mysql/MySqlDetailScreenController.h"

#include "databases/mysql/MySqlConnectionKind.h"

namespace QuarnLib {

MySqlDetailScreenController::MySqlDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : SavedConnectionDetailScreenController(owner, MySqlConnectionKind()) {}

}  // namespace QuarnLib

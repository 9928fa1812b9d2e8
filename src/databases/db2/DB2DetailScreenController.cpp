/*
 * Binds the shared saved-connection form to the same DB2 record that the connection grid uses.
 */
#include "databases/db2/DB2DetailScreenController.h"

#include "databases/db2/DB2ConnectionKind.h"

namespace QuarnLib {

DB2DetailScreenController::DB2DetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : SavedConnectionDetailScreenController(owner, DB2ConnectionKind()) {}

}  // namespace QuarnLib

/*
 * Binds the shared form of a saved connection to the Oracle connection kind and adds no behaviour.
 */
#include "databases/oracle/OracleDetailScreenController.h"

#include "databases/oracle/OracleConnectionKind.h"

namespace QuarnLib {

OracleDetailScreenController::OracleDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : SavedConnectionDetailScreenController(owner, OracleConnectionKind()) {}

}  // namespace QuarnLib

/*
 * Builds the Access connection form by handing the shared detail controller the owner screen and
 * the Access kind record.
 */
#include "databases/access/AccessDetailScreenController.h"

#include "databases/access/AccessConnectionKind.h"

namespace QuarnLib {

AccessDetailScreenController::AccessDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : SavedConnectionDetailScreenController(owner, AccessConnectionKind()) {}

}  // namespace QuarnLib

/*
 * Hands the shared connection form its owner and the MongoDB kind, which holds its rows and
 * validator.
 */
#include "databases/mongodb/MongoDBDetailScreenController.h"

#include "databases/mongodb/MongoDBConnectionKind.h"

namespace QuarnLib {

MongoDBDetailScreenController::MongoDBDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : SavedConnectionDetailScreenController(owner, MongoDBConnectionKind()) {}

}  // namespace QuarnLib

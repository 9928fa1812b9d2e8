/*
 * The shared list's constructor receives the MongoDB kind, the only thing set here.
 */
#include "databases/mongodb/MongoDBConnectionListModel.h"

#include "databases/mongodb/MongoDBConnectionKind.h"

namespace QuarnLib {

MongoDBConnectionListModel::MongoDBConnectionListModel() : SavedConnectionListModel(MongoDBConnectionKind()) {}

}  // namespace QuarnLib

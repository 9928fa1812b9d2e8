/*
 * Gives each new MongoDB node descriptor the kind table's MongoDB text.
 */
#include "databases/catalog/MongoDBNodeDescriptor.h"

#include "shell/nodes/KindTable.h"

namespace QuarnLib {

MongoDBNodeDescriptor::MongoDBNodeDescriptor() { KindName = std::string(KindTable::MongoDB.KindName); }

}  // namespace QuarnLib

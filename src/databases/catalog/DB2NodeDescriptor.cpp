/*
 * Gives each new DB2 node descriptor the kind table's DB2 text.
 */
#include "databases/catalog/DB2NodeDescriptor.h"

#include "shell/nodes/KindTable.h"

namespace QuarnLib {

DB2NodeDescriptor::DB2NodeDescriptor() { KindName = std::string(KindTable::DB2.KindName); }

}  // namespace QuarnLib

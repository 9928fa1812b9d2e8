/*
 * Gives each new MySQL node descriptor the kind table's MySQL text.
 */
#include "databases/catalog/MySqlNodeDescriptor.h"

#include "shell/nodes/KindTable.h"

namespace QuarnLib {

MySqlNodeDescriptor::MySqlNodeDescriptor() { KindName = std::string(KindTable::MySql.KindName); }

}  // namespace QuarnLib

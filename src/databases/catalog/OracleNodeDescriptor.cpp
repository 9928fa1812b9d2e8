/*
 * Fills in KindName from the kind table's Oracle row on construction.
 */
#include "databases/catalog/OracleNodeDescriptor.h"

#include "shell/nodes/KindTable.h"

namespace QuarnLib {

OracleNodeDescriptor::OracleNodeDescriptor() { KindName = std::string(KindTable::Oracle.KindName); }

}  // namespace QuarnLib

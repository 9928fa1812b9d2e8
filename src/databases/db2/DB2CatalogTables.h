// The DB2 catalogue's two tables: the navigation of its 37 nodes and the
// bridge commands of its 28 database lists and its table data, each in the order of the tree.
#pragma once

#include <span>

#include "databases/catalog/CatalogRows.h"

namespace QuarnLib {

std::span<const NodeRow> DB2NodeTable();
std::span<const CommandRow> DB2CommandTable();

}  // namespace QuarnLib

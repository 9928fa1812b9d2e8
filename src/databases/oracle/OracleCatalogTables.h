// The Oracle catalogue's two tables: the navigation of its 35 nodes and
// the bridge commands of its 28 database nodes, each in the order of the tree.
#pragma once

#include <span>

#include "databases/catalog/CatalogRows.h"

namespace QuarnLib {

std::span<const NodeRow> OracleNodeTable();
std::span<const CommandRow> OracleCommandTable();

}  // namespace QuarnLib

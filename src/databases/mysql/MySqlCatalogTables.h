// The MySQL catalogue's two tables: the navigation of its 27 nodes and
// the bridge commands of its 20 database nodes, each in the order of the tree.
#pragma once

#include <span>

#include "databases/catalog/CatalogRows.h"

namespace QuarnLib {

std::span<const NodeRow> MySqlNodeTable();
std::span<const CommandRow> MySqlCommandTable();

}  // namespace QuarnLib

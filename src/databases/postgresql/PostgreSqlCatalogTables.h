// The PostgreSQL catalogue's two tables: the navigation of its 29 nodes and
// the bridge commands of its 22 database nodes, each in the order of the tree.
#pragma once

#include <span>

#include "databases/catalog/CatalogRows.h"

namespace QuarnLib {

std::span<const NodeRow> PostgreSqlNodeTable();
std::span<const CommandRow> PostgreSqlCommandTable();

}  // namespace QuarnLib

// The SQL Server catalogue's two tables: the navigation of its 69 nodes and
// the bridge commands of its 52 database nodes, each in the order of the tree.
#pragma once

#include <span>

#include "databases/catalog/CatalogRows.h"

namespace QuarnLib {

std::span<const NodeRow> SqlServerNodeTable();
std::span<const CommandRow> SqlServerCommandTable();

}  // namespace QuarnLib

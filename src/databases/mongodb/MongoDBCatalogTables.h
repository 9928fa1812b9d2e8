// The MongoDB catalogue's two tables: the navigation of its 10 nodes and
// the bridge commands of its 5 lists and its table data, each in the order of the tree.
#pragma once

#include <span>

#include "databases/catalog/CatalogRows.h"

namespace QuarnLib {

std::span<const NodeRow> MongoDBNodeTable();
std::span<const CommandRow> MongoDBCommandTable();

}  // namespace QuarnLib

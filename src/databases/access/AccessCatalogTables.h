// The Access catalogue's two tables: the navigation of its 18 nodes and
// the bridge commands of its 13 database nodes, each in the order of the tree.
#pragma once

#include <span>

#include "databases/catalog/CatalogRows.h"

namespace QuarnLib {

std::span<const NodeRow> AccessNodeTable();
std::span<const CommandRow> AccessCommandTable();

}  // namespace QuarnLib

// The DB2 catalogue's own action list. The plain lists and the lists of rows
// with a command of their own are the ones SQL Server's lists use
// (CatalogActionLists.h); the table rows page theirs.
#pragma once

#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogRows.h"
#include "shell/nodes/ActionCode.h"

namespace QuarnLib::DB2Actions {

using C = ActionCode;

// Tables and views: rows with a command of their own and their information.
inline const ActionList ObjectList = {C::Back, C::Refresh, C::Query,       C::Search,
                                      C::Export, C::Mail,  C::NodeCommand, C::Info};

}  // namespace QuarnLib::DB2Actions

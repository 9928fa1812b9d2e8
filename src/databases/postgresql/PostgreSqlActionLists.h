// The PostgreSQL catalogue's own action lists. None pages its rows (no page
// code): the browser lists ask the bridge for all rows at once.
#pragma once

#include "databases/catalog/CatalogRows.h"
#include "shell/nodes/ActionCode.h"

namespace QuarnLib::PostgreSqlActions {

using C = ActionCode;

// Lists of plain rows; of rows with a command of their own that open a
// child or belong to a table; of the leaf lists with a command.
inline const ActionList List = {C::Back, C::Refresh, C::Query, C::Search, C::Export, C::Mail, C::Columns};
inline const ActionList ParentList = {C::Back, C::Refresh, C::Query,   C::Search,
                                      C::Export, C::Mail,  C::Columns, C::NodeCommand};
inline const ActionList LeafList = {C::Back, C::Refresh, C::Query,       C::Search,
                                    C::Export, C::Mail,  C::NodeCommand, C::Info};

}  // namespace QuarnLib::PostgreSqlActions

// The Access catalogue's own action lists; its column lists and two of its
// leaf lists share the PostgreSQL lists. None pages its rows (no page code):
// the browser lists ask the bridge for all rows at once.
#pragma once

#include "databases/catalog/CatalogRows.h"
#include "databases/postgresql/PostgreSqlActionLists.h"
#include "shell/nodes/ActionCode.h"

namespace QuarnLib::AccessActions {

using C = ActionCode;

// The menus: back only.
inline const ActionList Menu = {C::Back};
// Lists of objects with a command of their own.
inline const ActionList ObjectList = {C::Back,   C::Refresh, C::Query, C::Search,
                                      C::NodeCommand, C::Export, C::Mail, C::Columns};
// Column lists; the leaf lists of reports and macros.
inline const ActionList& ColumnList = PostgreSqlActions::List;
inline const ActionList& LeafList = PostgreSqlActions::LeafList;

}  // namespace QuarnLib::AccessActions

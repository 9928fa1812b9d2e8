// The MySQL catalogue's own action lists. None pages its rows (no page
// code): the browser lists ask the bridge for all rows at once.
#pragma once

#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogRows.h"
#include "shell/nodes/ActionCode.h"

namespace QuarnLib::MySqlActions {

using C = ActionCode;

// Lists of plain rows; of rows with a command of their own.
inline const ActionList& List = CatalogActions::PlainList;
inline const ActionList ParentList = {C::Back, C::Refresh, C::Query,   C::Search,
                                      C::Export, C::Mail,  C::Columns, C::NodeCommand};
// The table list: add and edit open the table designer, delete drops.
inline const ActionList TableListWide = {C::Back,   C::Refresh, C::Query,       C::Add,    C::Edit, C::Delete,
                                         C::Search, C::NodeCommand, C::Export, C::Mail, C::Columns};
inline const ActionList TableListNarrow = {C::Back,   C::Refresh,     C::Query,  C::Add, C::Edit,
                                           C::Delete, C::NodeCommand, C::Search, C::Export};
// The table designer: add, edit and delete columns, save the table, and
// the query studio, which opens with the statement the last save ran.
inline const ActionList TableDesign = {C::Back, C::Refresh, C::Add, C::Edit, C::Delete, C::Run, C::Query};

}  // namespace QuarnLib::MySqlActions

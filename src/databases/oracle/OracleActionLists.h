// The Oracle catalogue's own action lists. None pages its rows (no page
// code): the browser lists ask the bridge for all rows at once. The lists
// of objects offer the two related-object lists of the selected row.
#pragma once

#include "databases/catalog/CatalogRows.h"
#include "shell/nodes/ActionCode.h"

namespace QuarnLib::OracleActions {

using C = ActionCode;

// The users; plain rows; the parameters of a function.
inline const ActionList UserList = {C::Back, C::Refresh, C::Query, C::Search, C::Export, C::Mail, C::Columns};
inline const ActionList List = {C::Back, C::Refresh, C::Query, C::Search, C::Export, C::Mail, C::Columns};
inline const ActionList ShortList = {C::Back, C::Refresh, C::Query, C::Search, C::Export, C::Columns};
// Schema objects with a command of their own and their related lists.
inline const ActionList ObjectList = {C::Back,        C::Refresh,     C::Query,  C::Search, C::NodeCommand,
                                      C::RelatedListA, C::RelatedListB, C::Export, C::Mail,   C::Columns};
// Rows with a command of their own; the objects of one table or view.
inline const ActionList CommandList = {C::Back,   C::Refresh, C::Query, C::Search,
                                       C::NodeCommand, C::Export, C::Mail, C::Columns};
inline const ActionList TableObjectList = {C::Back,        C::Refresh,      C::Query,       C::Search,
                                           C::NodeCommand, C::RelatedListA, C::RelatedListB, C::Export};
// The table list: add and edit open the table designer, delete drops.
inline const ActionList TableListWide = {C::Back,   C::Refresh,     C::Query,        C::Add,          C::Edit,
                                         C::Delete, C::Search,      C::NodeCommand,  C::RelatedListA, C::RelatedListB,
                                         C::Export, C::Mail,        C::Columns};
inline const ActionList TableListNarrow = {C::Back,          C::Refresh,      C::Query,       C::Add,
                                           C::Edit,          C::Delete,       C::NodeCommand, C::RelatedListA,
                                           C::RelatedListB,  C::Search,       C::Export};
// The table designer: add, edit and delete columns, save the table.
inline const ActionList TableDesign = {C::Back, C::Refresh, C::Add, C::Edit, C::Delete, C::Run};

}  // namespace QuarnLib::OracleActions

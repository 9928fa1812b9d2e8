// The action lists every kind's catalogue shares, and the short lists of the
// tab hosts. A list holds the page code exactly when its node pages its rows.
#pragma once

#include "databases/catalog/CatalogRows.h"
#include "shell/nodes/ActionCode.h"

namespace QuarnLib::CatalogActions {

using C = ActionCode;

// A tab host: the query studio and back (one host lists them the other way
// round; the toolbar's order is the command table's either way).
inline const ActionList TabHost = {C::Query, C::Back};
inline const ActionList TabHostBackFirst = {C::Back, C::Query};
// Lists of plain rows, and of rows with a command of their own, that several
// kinds share.
inline const ActionList PlainList = {C::Back, C::Refresh, C::Query, C::Search, C::Export, C::Mail, C::Columns};
inline const ActionList CommandList = {C::Back, C::Refresh, C::Query,   C::Search,
                                       C::Export, C::Mail,  C::Columns, C::NodeCommand};
// The rows of a table in its tab host, edited in the row form: on a wide
// screen, and on a narrow one.
inline const ActionList TableRowsWide = {C::Back, C::Refresh, C::Add,    C::Edit, C::Delete,
                                         C::Pages, C::Search, C::Export, C::Mail, C::Columns};
inline const ActionList TableRowsNarrow = {C::Back, C::Refresh, C::Add,  C::Edit,
                                           C::Delete, C::Pages, C::Search, C::Export};
// The stored definitions of a table (form fields, charts).
inline const ActionList DefinitionList = {C::Back, C::Refresh, C::Add, C::Edit, C::Delete, C::Search, C::Export};
// The paged data of a table, and its alternate grid.
inline const ActionList TableData = {C::Back, C::Pages, C::Export, C::Chart};
inline const ActionList TableDataAlternate = {C::Mail, C::Back};
inline const ActionList TableDataAlternateBackFirst = {C::Back, C::Mail};

}  // namespace QuarnLib::CatalogActions

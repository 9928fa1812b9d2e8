// The SQL Server catalogue's own action lists. None pages its rows (no page
// code): the browser lists ask the bridge for all rows at once.
#pragma once

#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogRows.h"
#include "shell/nodes/ActionCode.h"

namespace QuarnLib::SqlServerActions {

using C = ActionCode;

inline const ActionList DatabaseList = {C::Back, C::Refresh, C::Query, C::Search,
                                        C::Export, C::Mail, C::Columns, C::SecondMenu};
// The table list: add, edit and delete design and drop tables.
inline const ActionList CompactTableList = {C::Back,   C::Refresh, C::Query,       C::Add,         C::Edit,
                                            C::Delete, C::Search,  C::NodeCommand, C::ObjectQuery, C::ObjectText};
inline const ActionList TableListWide = {C::Back,        C::Refresh,     C::Query,      C::Add,    C::Edit,
                                         C::Delete,      C::Search,      C::NodeCommand, C::ObjectQuery,
                                         C::ObjectText,  C::Export,      C::Mail,       C::Columns};
inline const ActionList TableListNarrow = {C::Back,        C::Refresh,     C::Query,      C::Add,
                                           C::Edit,        C::Delete,      C::Search,     C::NodeCommand,
                                           C::ObjectQuery, C::ObjectText,  C::Export};
// Lists of plain rows; of objects with a command of their own; of objects
// with a command and an object statement.
inline const ActionList& List = CatalogActions::PlainList;
inline const ActionList& ContainerList = CatalogActions::CommandList;
inline const ActionList ObjectList = {C::Back,    C::Refresh,     C::Query,       C::Search,    C::Export,
                                      C::Columns, C::NodeCommand, C::ObjectQuery, C::ObjectText};
// The table designer: add, edit and delete columns, and save the table.
inline const ActionList TableDesign = {C::Back, C::Refresh, C::Add, C::Edit, C::Delete, C::Run};
inline const ActionList LogEntries = {C::Back, C::Refresh, C::Search, C::Export, C::Mail, C::Columns};
// The agent's jobs: start and stop run the confirmed job commands.
inline const ActionList Jobs = {C::Back, C::Refresh, C::Query, C::Search, C::Export,
                                C::Mail, C::Columns, C::Start, C::Stop,   C::NodeCommand};

}  // namespace QuarnLib::SqlServerActions

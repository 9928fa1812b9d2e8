// The MongoDB catalogue's own action lists. No list adds, edits or deletes:
// MongoDB has no row statements. The documents page their rows.
#pragma once

#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogRows.h"
#include "shell/nodes/ActionCode.h"

namespace QuarnLib::MongoDBActions {

using C = ActionCode;

// The server menu offers only back.
inline const ActionList ServerMenu = {C::Back};
inline const ActionList DatabaseList = {C::Back, C::Refresh, C::Query, C::Search, C::Export, C::Columns};
inline const ActionList Documents = {C::Back, C::Refresh, C::Query, C::Pages, C::Search, C::Export, C::Mail, C::Columns};

}  // namespace QuarnLib::MongoDBActions

// The fixed action lists of the application's nodes. A node's toolbar shows
// the commands of its list in the command table's order; every code here has
// a handler on the list-model base. A list holds code 7 exactly when its
// node pages its rows (the page picker needs it).
#pragma once

#include <cstdint>
#include <vector>

namespace QuarnLib::ActionLists {

// The saved bridge profiles.
inline const std::vector<int32_t> RootActions = {30, 1, 2, 3, 4, 13, 19};
// The kind chooser: in compact navigation, and otherwise.
inline const std::vector<int32_t> KindChooserCompactActions = {12, 4};
inline const std::vector<int32_t> KindChooserActions = {12, 4, 30};
// Saved connections (sets A and B). In-process mode appends 25 and 28 to
// some of them, so neither set holds those two.
inline const std::vector<int32_t> ConnectionActionsA = {12, 30, 1, 2, 3, 4};
inline const std::vector<int32_t> ConnectionActionsB = {12, 30, 1, 2, 3, 13};
// The codes the in-process mode appends, in this order.
inline const std::vector<int32_t> InProcessConnectionActions = {25, 28};
// Filter and sort conditions (set C).
inline const std::vector<int32_t> ConditionActions = {12, 1, 2, 3, 29, 32, 13};
// Named colours: editing them, and picking one.
inline const std::vector<int32_t> NamedColorActions = {12, 30, 1, 2, 3, 4, 19, 11};
inline const std::vector<int32_t> ColorPickActions = {12, 30, 4, 19, 11};
// The rows of a table: paged.
inline const std::vector<int32_t> TableDataActions = {12, 7, 1, 2, 3};
// The file browsers (set D).
inline const std::vector<int32_t> FileBrowserActions = {12, 4, 1, 3, 9};
// The query screen.
inline const std::vector<int32_t> QueryActions = {12, 13, 5, 20, 9, 29};
// Selection lists and the table menu: back only; the menu's entries.
inline const std::vector<int32_t> BackOnlyActions = {12};
inline const std::vector<int32_t> TableMenuEntryActions = {12, 4};
// The query studio (a tab host): back, the menu of single query screens,
// open a query file, save the query (export), mail it; and the result of its
// queries (paged, with its menu).
inline const std::vector<int32_t> QueryStudioActions = {12, 30, 16, 20, 9};
inline const std::vector<int32_t> ObjectResultActions = {12, 30, 7, 20, 33, 41};

}  // namespace QuarnLib::ActionLists

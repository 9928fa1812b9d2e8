/*
 * Sets the Access rule the shared browser model acts on: scripts travel as an invoke and only the
 * table-row list changes rows.
 */
#include "databases/access/AccessDatabaseBrowserModel.h"

#include "databases/access/AccessNodeNames.h"
#include "model/protocol/AccessProtocol.h"

namespace QuarnLib {

namespace N = AccessNodes;

// TableList and both related lists stay empty, so Access has no table-list commands and no
// related-object lists.
const BrowserKindRule AccessDatabaseBrowserModel::Rule = {
    .ScriptType = AccessProtocol::Types::Catalog,
    .Form = ScriptForm::Invoke,
    .RowList = N::AccessTableRowList,
    .DeleteSentResult = true,
};

}  // namespace QuarnLib

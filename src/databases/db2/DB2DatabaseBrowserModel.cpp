/*
 * Gives the shared browser model its DB2 rule: where scripts and their owning schema are found,
 * and which list holds the changeable table rows.
 */
#include "databases/db2/DB2DatabaseBrowserModel.h"

#include "databases/db2/DB2NodeNames.h"
#include "model/protocol/DB2Protocol.h"

namespace QuarnLib {

namespace N = DB2Nodes;

const BrowserKindRule DB2DatabaseBrowserModel::Rule = {
    .ScriptType = DB2Protocol::Types::Schema,
    .ScriptColumn = DB2Protocol::Columns::Script,
    .OwnerNode = N::DB2SchemaList,
    .OwnerColumn = DB2Protocol::Columns::Schema,
    .RowList = N::DB2TableRowList,
    .DeleteSentResult = true,
};

}  // namespace QuarnLib

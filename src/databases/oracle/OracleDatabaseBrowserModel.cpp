/*
 * Fills in the rule by which the shared browser model serves the Oracle tree; the class passes it
 * to its base and adds no logic.
 */
#include "databases/oracle/OracleDatabaseBrowserModel.h"

#include "databases/oracle/OracleNodeNames.h"
#include "databases/rowscripts/SqlDialect.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/OracleProtocol.h"

namespace QuarnLib {

namespace N = OracleNodes;

// OwnerNode and OwnerColumn name the same user selection as the User entry of the command table,
// so scripts and list queries agree on the owner. Change both together.
const BrowserKindRule OracleDatabaseBrowserModel::Rule = {
    .ScriptType = OracleProtocol::Types::Schema,
    .ScriptColumn = OracleProtocol::Columns::Script,
    .OwnerNode = N::OracleUserList,
    .OwnerColumn = OracleProtocol::Columns::User,
    // A foreign key's script comes from the referential-constraint generator.
    .Case = {.Node = N::OracleTableConstraintList,
             .Column = OracleProtocol::Columns::ConstraintType,
             .Type = OracleProtocol::ForeignKeyType,
             .CommandText = OracleProtocol::Commands::ForeignKey},
    .RowList = N::OracleTableRowList,
    .TableList = N::OracleTableList,
    .TableColumn = DictionaryProtocol::Columns::TableName,
    .TableDesign = N::OracleTableDesign,
    .DropPrefix = "DROP TABLE ",
    .DropSeparator = ".",
    .Dialect = &SqlDialect::Oracle,
    .RelatedListA = N::OracleRelatedListA,
    .RelatedListB = N::OracleRelatedListB,
};

}  // namespace QuarnLib

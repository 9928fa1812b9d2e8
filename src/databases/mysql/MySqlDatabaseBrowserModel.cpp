#include "databases/mysql/MySqlDatabaseBrowserModel.h"

#include "databases/mysql/MySqlNodeNames.h"
#include "databases/rowscripts/SqlDialect.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/MySqlProtocol.h"

namespace QuarnLib {

namespace N = MySqlNodes;
namespace My = MySqlProtocol;

// The script answer's column names the command: "CREATE TABLE", ...
const BrowserKindRule MySqlDatabaseBrowserModel::Rule = {
    .ScriptType = My::Types::Server,
    .ScriptColumn = My::ScriptPrefix,
    .ScriptColumnSeparator = My::ScriptSeparator,
    .OwnerNode = N::MySqlDatabaseList,
    .OwnerColumn = My::Columns::Database,
    .RowList = N::MySqlTableRowList,
    .TableList = N::MySqlTableList,
    .TableColumn = DictionaryProtocol::Columns::TableName,
    .TableDesign = N::MySqlTableDesign,
    .DropPrefix = "DROP TABLE ",
    .DropSeparator = ".",
    .DropSuffix = ";",
    .Dialect = &SqlDialect::MySql,
};

}  // namespace QuarnLib

/*
 * Tells the shared table designer how MySQL names things: the nodes it works from, the cells of a
 * column row and the texts that stand for true and false.
 */
#include "databases/mysql/MySqlDesignKind.h"

#include "databases/mysql/MySqlNodeNames.h"
#include "model/protocol/MySqlProtocol.h"

namespace QuarnLib {

namespace {

namespace N = MySqlNodes;
namespace Col = MySqlProtocol::Columns;
namespace Flag = MySqlProtocol::Flags;

// Each flag has its own pair of texts, so they cannot be swapped. NullAlsoTrue gives the null cell
// a second true text, the one the key flag uses.
const TableDesignKind Kind = {
    .DesignNode = N::MySqlTableDesign,
    .TableListNode = N::MySqlTableList,
    .OwnerListNode = N::MySqlDatabaseList,
    .OwnerColumn = Col::Database,
    .BridgeType = MySqlProtocol::Types::Table,
    .LengthCell = Col::Length,
    .PrecisionCell = Col::Precision,
    .ScaleCell = Col::Scale,
    .NullCell = Col::Nullable,
    .KeyCell = Col::PrimaryKey,
    .IdentityCell = Col::Identity,
    .DefaultCell = Col::Default,
    .NullFlag = {.True = Flag::NullTrue, .False = Flag::NullFalse},
    .KeyFlag = {.True = Flag::CommonTrue, .False = Flag::CommonFalse},
    .IdentityFlag = {.True = Flag::IdentityTrue, .False = Flag::IdentityFalse},
    .NullAlsoTrue = Flag::CommonTrue,
    .ListsEveryRefusal = false,
    .AbsentOwnerIsNone = false,
    .LayoutName = "MySqlTableAddEditScreen",
};

}  // namespace

const TableDesignKind& MySqlDesignKind() { return Kind; }

}  // namespace QuarnLib

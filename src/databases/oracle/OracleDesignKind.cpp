/*
 * Describes the Oracle table designer as one constant row of node names, cell names, flag texts
 * and switches. The designer's screen and its columns model are both built from this row, so they
 * agree on where each value is found.
 */
#include "databases/oracle/OracleDesignKind.h"

#include "databases/oracle/OracleNodeNames.h"
#include "model/Constants.h"
#include "model/protocol/OracleProtocol.h"

namespace QuarnLib {

namespace {

namespace N = OracleNodes;
namespace Col = OracleProtocol::Columns;

// One pair serves both NullFlag and KeyFlag, so a change here alters both columns.
constexpr FlagTexts Flag = {.True = TrueText, .False = FalseText};

const TableDesignKind Kind = {
    .DesignNode = N::OracleTableDesign,
    .TableListNode = N::OracleTableList,
    .OwnerListNode = N::OracleUserList,
    .OwnerColumn = Col::User,
    .BridgeType = OracleProtocol::Types::Table,
    .LengthCell = Col::Length,
    .PrecisionCell = Col::Precision,
    .ScaleCell = Col::Scale,
    .NullCell = Col::Nullable,
    .KeyCell = Col::PrimaryKey,
    // Oracle keeps no identity flag: the form's switch has no effect.
    .IdentityCell = {},
    .DefaultCell = Col::Default,
    .NullFlag = Flag,
    .KeyFlag = Flag,
    .IdentityFlag = {},
    .NullAlsoTrue = {},
    .ListsEveryRefusal = true,
    .AbsentOwnerIsNone = true,
    .LayoutName = "OracleTableAddEditScreen",
};

}  // namespace

// The reference points to static storage and may be kept.
const TableDesignKind& OracleDesignKind() { return Kind; }

}  // namespace QuarnLib

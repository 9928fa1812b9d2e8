/*
 * Tells the shared table designer what is particular to SQL Server: a constant row of node, cell
 * and flag names that the constructor hands to the base class, and overrides for the title and the
 * load and save parameters. Loading takes an existing table's names from the node ancestors,
 * whereas saving takes the schema from the designer screen's field. DesignerMode decides between a
 * new and an existing table.
 */
#include "databases/sqlserver/SqlServerTableColumnsModel.h"

#include <nlohmann/json.hpp>

#include "databases/sqlserver/SqlServerNodeNames.h"
#include "databases/sqlserver/SqlServerTableAddEditScreenController.h"
#include "model/Constants.h"
#include "model/protocol/SqlServerProtocol.h"
#include "model/validation/MessageTexts.h"
#include "shell/nodes/ActionCode.h"

namespace QuarnLib {

namespace {

namespace N = SqlServerNodes;
namespace Col = SqlServerProtocol::Columns;
namespace Cell = SqlServerProtocol::ColumnCells;

constexpr FlagTexts Flag = {.True = Cell::TrueFlag, .False = Cell::FalseFlag};

// C++ requires these initialisers to keep the order in which TableDesignKind declares its members.
const TableDesignKind Kind = {
    .DesignNode = N::TableDesignNode,
    .TableListNode = N::TableListNode,
    // The table's schema stands where the other kinds name the owner.
    .OwnerListNode = N::TableListNode,
    .OwnerColumn = Col::Schema,
    .BridgeType = SqlServerProtocol::Types::Browser,
    .LengthCell = Cell::Length,
    .PrecisionCell = Cell::Precision,
    .ScaleCell = Cell::Scale,
    .NullCell = Cell::AllowNull,
    .KeyCell = Cell::PrimaryKey,
    .IdentityCell = Cell::Identity,
    .DefaultCell = Cell::Default,
    .NullFlag = Flag,
    .KeyFlag = Flag,
    .IdentityFlag = Flag,
    .NullAlsoTrue = {},
    .ListsEveryRefusal = true,
    .AbsentOwnerIsNone = false,
    // The designer is a screen of its own.
    .LayoutName = "",
    .NameCell = Cell::NameColumn,
    .TypeCell = Cell::DataType,
    .DataTypesMethod = SqlServerProtocol::Methods::DataTypeNames,
};

}  // namespace

const TableDesignKind& SqlServerDesignKind() { return Kind; }

// Null when there is no screen or it is of another type, so callers check before use.
std::shared_ptr<SqlServerTableAddEditScreenController> SqlServerTableColumnsModel::DesignerScreen() const {
  return std::dynamic_pointer_cast<SqlServerTableAddEditScreenController>(Screen());
}

std::optional<std::string> SqlServerTableColumnsModel::Title() {
  return DesignerMode() == ActionCode::Edit ? MessageTexts::SqlServerEditTableTitle()
                                            : MessageTexts::SqlServerNewTableTitle();
}

// The order is positional. Editing Orders in schema dbo of database Sales gives Orders, dbo,
// Sales; a new table there gives two empty strings and Sales. A database value that isn't text is
// sent as null, not as an empty string.
std::vector<Platform::Value> SqlServerTableColumnsModel::CommandParameters() {
  auto database = GetAncestorValue(N::DatabaseListNode, std::string(Col::Database),
                                   Screen() ? Screen()->Parent : nullptr);
  std::string table, schema;
  if (DesignerMode() == ActionCode::Edit) {
    table = TextOn(N::TableListNode, Col::TableName);
    schema = TextOn(N::TableListNode, Col::Schema);
  }
  return {table, schema, database.is_string() ? database : Platform::Value()};
}

std::string SqlServerTableColumnsModel::DesignedTableName() const {
  auto designer = DesignerScreen();
  return designer ? designer->TableName() : std::string();
}

// The schema is the field's current text, so a new table is saved under the one picked there.
// Without a designer screen it is empty, but keeps its place so that the later parameters don't
// shift.
std::vector<Platform::Value> SqlServerTableColumnsModel::SaveParameters(const std::string& tableName,
                                                                        Platform::Value columns) {
  auto designer = DesignerScreen();
  return {tableName, designer ? designer->SchemaName() : std::string(), TextOn(N::DatabaseListNode, Col::Database),
          std::move(columns), std::string(TrueText)};
}

}  // namespace QuarnLib

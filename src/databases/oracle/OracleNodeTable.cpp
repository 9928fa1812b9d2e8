// The Oracle tree: what each node's screen shows and what its rows open.
#include <array>

#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "databases/oracle/OracleActionLists.h"
#include "databases/oracle/OracleCatalogTables.h"
#include "databases/oracle/OracleCatalogTexts.h"
#include "databases/oracle/OracleNodeNames.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/OracleProtocol.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/NodeNames.h"

namespace QuarnLib {

namespace {

namespace N = OracleNodes;
namespace T = CatalogTitles;
namespace OwnTitle = OracleCatalogTexts::Titles;
namespace I = CatalogImages;
namespace OwnImage = OracleCatalogTexts::Images;
namespace Type = OracleCatalogTexts::Types;
namespace A = OracleActions;
namespace S = CatalogActions;
namespace Col = DictionaryProtocol::Columns;
namespace OwnCol = OracleProtocol::Columns;
using AdapterChoice::ColumnsOnly;
using AdapterChoice::ColumnsThenTiles;
using AdapterChoice::TilesOnly;
using AdapterChoice::TilesThenColumns;

// The model of every list that the helpers below build. The designer's node names another one.
constexpr const char* Browser = Type::BrowserModel;
// The menus use this model because their entries come from Tabs, not from a query of their own.
constexpr const char* Menu = TypeNames::ChoiceActionModel;
// The table list offers its longest list above this width.
constexpr double TableListWideAbove = 429;

// A list of the selected user's objects: its rows open `child` (or nothing).
NodeRow ObjectList(std::string_view name, std::string_view title, std::string_view child, std::string_view image,
                   const ActionList& actions) {
  // The row button follows from the child: OracleViewList passes OracleViewMenu and gets one,
  // while OracleTriggerList passes an empty name and gets none. No title column is set, so a list
  // that needs one together with a child, such as OraclePackageMemberList, is written out in full
  // in the table.
  return {.Name = name, .Title = title, .Child = child, .Model = Browser, .Adapters = ColumnsThenTiles,
          .RowButton = !child.empty(), .Image = image, .Actions = actions};
}

// A list below a selected object, titled by that object's `titleColumn`.
NodeRow DetailList(std::string_view name, std::string_view title, std::string_view titleColumn,
                   std::string_view image, const ActionList& actions) {
  // Child and RowButton keep their defaults, so these rows lead nowhere further. An index's column
  // list passes the index column as its title column. Lists reached straight from a table or view
  // menu, such as OracleTableColumnList, pass an empty one, and so do the two related lists. Use
  // ObjectList instead when the rows must open something.
  return {.Name = name, .Title = title, .Model = Browser, .Adapters = ColumnsThenTiles, .TitleColumn = titleColumn,
          .Image = image, .Actions = actions};
}

// A menu of the lists of one selected object.
NodeRow MenuOf(std::string_view name, std::vector<std::string_view> entries, std::string_view titleColumn,
              std::string_view image = {}) {
  // The entries are node names, shown in the order given, and become the tabs. SubNodes and
  // RowButton are set for every menu, whatever the number of entries: the user menu has ten, the
  // table menu six and the view menu two. The table and view menus pass no image and keep the
  // empty default. The entries vector is taken by value and moved, so the row owns it.
  return {.Name = name, .Title = T::TabHost, .Tabs = std::move(entries), .Model = Menu, .Adapters = TilesOnly,
          .SubNodes = true, .RowButton = true, .TitleColumn = titleColumn, .Image = image, .Actions = S::TabHost};
}

// Child, CompactChild and Tabs link the rows by node name. A user row opens OracleUserMenu; its
// OracleTableList tab leads by Child to OracleTableMenu, and by CompactChild straight to the
// shared table data node. No row here links to OracleTableDesign or to the two related lists. The
// 35 rows are the 32 names of OracleNodes plus the shared chart list, alternate grid and table
// data screen. Raise the size with each new row: one row too many does not compile, but a size too
// large compiles and leaves an empty row at the end.
const std::array<NodeRow, 35> Nodes = {{
    {.Name = N::OracleUserList, .Title = T::Users, .Child = N::OracleUserMenu, .CompactChild = N::OracleTableList,
     .Model = Browser, .Adapters = TilesThenColumns, .RowButton = true, .TitleColumn = BridgeProtocol::NameColumn,
     .CompactImage = OwnImage::User, .Actions = A::UserList},
    MenuOf(N::OracleUserMenu,
          {N::OracleTableList, N::OracleViewList, N::OracleIndexList, N::OracleProcedureList, N::OracleFunctionList,
           N::OracleTriggerList, N::OracleLeafListA, N::OracleLeafListB, N::OracleLeafListC, N::OraclePackageList},
          OwnCol::User, OwnImage::User),
    {.Name = N::OracleTableList, .Title = T::Tables, .Child = N::OracleTableMenu,
     .CompactChild = NodeNames::TableDataScreenNode, .Model = Browser, .Adapters = ColumnsThenTiles,
     .RowButton = true, .Image = I::Table, .Actions = A::TableListNarrow, .WideActions = A::TableListWide,
     .WideAbove = TableListWideAbove, .CompactActions = A::ObjectList},
    {.Name = N::OracleTableDesign, .Title = T::Design, .Model = Type::TableColumnsModel,
     .Screen = Type::TableAddEditScreen, .Detail = Type::ColumnDetailScreen, .Adapters = ColumnsOnly,
     .Actions = A::TableDesign},
    ObjectList(N::OracleViewList, T::Views, N::OracleViewMenu, I::View, A::ObjectList),
    ObjectList(N::OracleIndexList, T::Indexes, N::OracleIndexColumnList, I::Index, A::CommandList),
    DetailList(N::OracleIndexColumnList, T::Columns, Col::Index, I::Column, A::List),
    ObjectList(N::OraclePackageList, OwnTitle::Packages, N::OraclePackageMemberList, OwnImage::Package,
               A::ObjectList),
    {.Name = N::OraclePackageMemberList, .Title = T::Columns, .Child = N::OracleMemberParameterList,
     .Model = Browser, .Adapters = ColumnsThenTiles, .RowButton = true, .TitleColumn = OwnCol::Routine,
     .Image = I::Procedure, .Actions = A::List},
    DetailList(N::OracleMemberParameterList, T::Columns, OwnCol::Member, I::Parameter, A::List),
    ObjectList(N::OracleProcedureList, T::Procedures, N::OracleProcedureParameterList, I::Procedure, A::ObjectList),
    DetailList(N::OracleProcedureParameterList, T::Parameters, OwnCol::Routine, I::Parameter, A::List),
    ObjectList(N::OracleFunctionList, T::Functions, N::OracleFunctionParameterList, I::Function, A::ObjectList),
    DetailList(N::OracleFunctionParameterList, T::Columns, OwnCol::Routine, I::Parameter, A::ShortList),
    ObjectList(N::OracleTriggerList, T::Triggers, {}, I::Trigger, A::ObjectList),
    ObjectList(N::OracleLeafListA, OwnTitle::Sequences, {}, OwnImage::Sequence, A::ObjectList),
    ObjectList(N::OracleLeafListB, OwnTitle::Synonyms, {}, OwnImage::Synonym, A::ObjectList),
    ObjectList(N::OracleLeafListC, OwnTitle::ObjectTypes, {}, OwnImage::ObjectType, A::CommandList),
    MenuOf(N::OracleTableMenu,
          {N::OracleTableColumnList, N::OracleTableConstraintList, N::OracleTableIndexList, N::OracleTableTriggerList,
           N::OracleTableRowList, N::OracleTableSharedModelList},
          Col::TableName),
    SharedNodeRows::TableRowList(N::OracleTableRowList, Browser),
    DetailList(N::OracleTableColumnList, T::Columns, {}, I::Column, A::List),
    ObjectList(N::OracleTableConstraintList, T::Constraints, N::OracleConstraintColumnList, I::Constraint,
               A::TableObjectList),
    DetailList(N::OracleConstraintColumnList, T::Columns, Col::Constraint, I::Column, A::List),
    ObjectList(N::OracleTableIndexList, T::Indexes, N::OracleTableIndexColumnList, I::Index, A::TableObjectList),
    DetailList(N::OracleTableIndexColumnList, T::Columns, Col::Index, I::Column, A::List),
    ObjectList(N::OracleTableTriggerList, T::Triggers, {}, I::Trigger, A::TableObjectList),
    SharedNodeRows::FormFieldList(N::OracleTableSharedModelList),
    SharedNodeRows::ChartList(),
    MenuOf(N::OracleViewMenu, {N::OracleViewColumnList, N::OracleViewTriggerList}, OwnCol::View),
    DetailList(N::OracleViewColumnList, T::Columns, {}, I::Column, A::List),
    ObjectList(N::OracleViewTriggerList, T::Triggers, {}, I::Trigger, A::TableObjectList),
    DetailList(N::OracleRelatedListA, OwnTitle::Dependents, {}, OwnImage::Dependents, A::List),
    DetailList(N::OracleRelatedListB, OwnTitle::Dependencies, {}, OwnImage::Dependencies, A::List),
    SharedNodeRows::TableDataAlternate(S::TableDataAlternate),
    SharedNodeRows::TableDataScreen(),
}};

}  // namespace

// The span views the static array without copying it, so it stays valid until the program ends.
// The array is filled during static initialisation, so other static objects should not read it
// from their constructors.
std::span<const NodeRow> OracleNodeTable() { return Nodes; }

}  // namespace QuarnLib

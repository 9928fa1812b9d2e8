// The rows every kind's table holds alike, kind by kind: each kind's rows
// list, form fields, charts and table data are the same rows but for the few
// things a kind sets its own (its image, its table-data model, the order of
// the alternate grid's two buttons), so one kind's difference never spreads
// to the others and none is lost.
#include <algorithm>

#include "CatalogTestSupport.h"
#include "databases/access/AccessCatalogTexts.h"
#include "databases/access/AccessNodeNames.h"
#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/db2/DB2CatalogTexts.h"
#include "databases/db2/DB2NodeNames.h"
#include "databases/mysql/MySqlCatalogTexts.h"
#include "databases/mysql/MySqlNodeNames.h"
#include "databases/oracle/OracleCatalogTexts.h"
#include "databases/oracle/OracleNodeNames.h"
#include "databases/postgresql/PostgreSqlCatalogTexts.h"
#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "databases/sqlserver/SqlServerCatalogTexts.h"
#include "databases/sqlserver/SqlServerNodeNames.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/NodeNames.h"

namespace {

using namespace CatalogTest;
namespace Titles = CatalogTitles;
namespace Images = CatalogImages;
namespace Actions = CatalogActions;

// A kind's own part of the shared rows; an empty name: the kind has no such row
// (or, for MongoDB's documents, a rows list of its own).
struct KindRows {
  std::string_view Kind;
  // When empty, the test skips the rows list checks, and BrowserModel is not read either.
  std::string_view RowsList;
  std::string_view BrowserModel;
  std::string_view FormFields;
  // Expected alike on the rows list, the form fields and the charts; the table data rows are not
  // checked for an image.
  std::string_view Image;
  // Expected on both the table data row and its alternate, so the two cannot drift apart within a
  // kind.
  std::string_view TableDataModel;
  // Null means that the kind must not have an alternate row, not merely that the row goes
  // unchecked.
  const ActionList* Alternate;
};

// One entry for each kind, matched by name and not by position. A new kind needs an entry here, or
// the count check at the start of the test fails.
const KindRows Cases[] = {
    {"SQL Server", SqlServerNodes::TableRowsNode, SqlServerCatalogTexts::Types::BrowserModel,
     SqlServerNodes::SqlServerFormFieldListNode, Images::Generic, SqlServerCatalogTexts::Types::TableDataModel,
     &Actions::TableDataAlternate},
    {"PostgreSQL", PostgreSqlNodes::PostgreSqlTableRowsNode, PostgreSqlCatalogTexts::Types::BrowserModel,
     PostgreSqlNodes::PostgreSqlFormFieldListNode, Images::Generic, PostgreSqlCatalogTexts::Types::TableDataModel,
     &Actions::TableDataAlternate},
    {"MySQL", MySqlNodes::MySqlTableRowList, MySqlCatalogTexts::Types::BrowserModel,
     MySqlNodes::MySqlTableSharedModelList, Images::Column, TypeNames::TableDataModel,
     &Actions::TableDataAlternateBackFirst},
    {"Oracle", OracleNodes::OracleTableRowList, OracleCatalogTexts::Types::BrowserModel,
     OracleNodes::OracleTableSharedModelList, Images::Column, TypeNames::TableDataModel,
     &Actions::TableDataAlternate},
    {"Access", AccessNodes::AccessTableRowList, AccessCatalogTexts::Types::BrowserModel,
     AccessNodes::AccessTableSharedModelList, Images::Column, TypeNames::TableDataModel, nullptr},
    {"DB2", DB2Nodes::DB2TableRowList, DB2CatalogTexts::Types::BrowserModel, DB2Nodes::DB2TableSharedModelList,
     Images::Column, TypeNames::TableDataModel, &Actions::TableDataAlternate},
    {"MongoDB", {}, {}, {}, Images::Column, TypeNames::TableDataModel, nullptr},
};

// The result points into the tables' own nodes, so it is good only as long as they are. It is null
// when no row has the name, and the first match when several do.
const NodeRow* Find(const CatalogTables& tables, std::string_view name) {
  auto found = std::find_if(tables.Nodes.begin(), tables.Nodes.end(), [&](const NodeRow& r) { return r.Name == name; });
  return found == tables.Nodes.end() ? nullptr : &*found;
}

using SharedNodeRowsTest = CatalogFixture;

TEST_F(SharedNodeRowsTest, EachKindsSharedRowsDifferOnlyInWhatTheKindSets) {
  const auto kinds = Kinds();
  // Together with the lookup by name below, the equal counts show that no kind is left out, since
  // the names in Cases are all different.
  ASSERT_EQ(std::size(Cases), kinds.size());
  for (const KindRows& c : Cases) {
    SCOPED_TRACE(std::string(c.Kind));
    auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.Info->KindName == c.Kind; });
    // An ASSERT leaves the whole test, so the kinds after a failing one are not checked in that
    // run. It is needed here because the iterator is dereferenced next.
    ASSERT_NE(kind, kinds.end());
    const CatalogTables& tables = kind->Tables;

    if (!c.RowsList.empty()) {
      const NodeRow* rows = Find(tables, c.RowsList);
      ASSERT_TRUE(rows);
      EXPECT_EQ(rows->Title, Titles::Rows);
      EXPECT_EQ(rows->Model, c.BrowserModel);
      EXPECT_EQ(rows->Detail, TypeNames::TableRowDetailScreenController);
      EXPECT_EQ(rows->Adapters, AdapterChoice::ColumnsOnly);
      EXPECT_EQ(rows->Image, c.Image);
      // A rows list has two sets of actions, one narrow and one wide, with WideAbove as the limit
      // between them. All three are the same for every kind that has the list.
      EXPECT_EQ(rows->Actions, Actions::TableRowsNarrow);
      EXPECT_EQ(rows->WideActions, Actions::TableRowsWide);
      EXPECT_EQ(rows->WideAbove, 363);
    }

    if (!c.FormFields.empty()) {
      const NodeRow* fields = Find(tables, c.FormFields);
      ASSERT_TRUE(fields);
      EXPECT_EQ(fields->Title, Titles::FormFields);
      EXPECT_EQ(fields->Model, TypeNames::FormFieldListModel);
      EXPECT_EQ(fields->Detail, TypeNames::FormFieldDetailScreenController);
      EXPECT_EQ(fields->Adapters, AdapterChoice::ColumnsThenTiles);
      EXPECT_EQ(fields->Image, c.Image);
      EXPECT_EQ(fields->Actions, Actions::DefinitionList);
    }

    // Looked up without a condition: every kind must have charts, including MongoDB, which has no
    // entry for the rows list or the form fields.
    const NodeRow* charts = Find(tables, NodeNames::ChartListNode);
    ASSERT_TRUE(charts);
    EXPECT_EQ(charts->Title, Titles::Charts);
    EXPECT_EQ(charts->Model, TypeNames::ChartListModel);
    EXPECT_EQ(charts->Detail, TypeNames::ChartDetailScreenController);
    EXPECT_EQ(charts->Adapters, AdapterChoice::TilesThenColumns);
    EXPECT_TRUE(charts->RowButton);
    EXPECT_EQ(charts->Image, c.Image);
    EXPECT_EQ(charts->Actions, Actions::DefinitionList);

    // Also required of every kind. Only the model comes from the kind's entry; the title, child,
    // screen, adapters and actions are common to all.
    const NodeRow* data = Find(tables, NodeNames::TableDataScreenNode);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Title, Titles::TableData);
    EXPECT_EQ(data->Child, NodeNames::TableDataNode);
    EXPECT_EQ(data->Model, c.TableDataModel);
    EXPECT_EQ(data->Screen, TypeNames::TableDataScreen);
    EXPECT_EQ(data->Adapters, AdapterChoice::ColumnsOnly);
    EXPECT_TRUE(data->KindFromParent);
    EXPECT_EQ(data->Actions, Actions::TableData);

    const NodeRow* alternate = Find(tables, NodeNames::TableDataAlternateNode);
    // Compares presence in both directions: a missing row fails, and so does an alternate that a
    // kind such as Access should not have. Past this line the row and c.Alternate are either both
    // set or both null.
    ASSERT_EQ(alternate != nullptr, c.Alternate != nullptr);
    // Ends only this kind's turn, and keeps the null c.Alternate from being dereferenced below.
    if (!alternate) continue;
    EXPECT_EQ(alternate->Title, Titles::TableData);
    EXPECT_EQ(alternate->Child, NodeNames::TableDataNode);
    EXPECT_EQ(alternate->Model, c.TableDataModel);
    // Unlike the table data row, the alternate names no screen, though both lead to the same child
    // node.
    EXPECT_TRUE(alternate->Screen.empty());
    EXPECT_TRUE(alternate->KindFromParent);
    // Compares the lists themselves, not their addresses. This is where MySQL differs, expecting
    // TableDataAlternateBackFirst.
    EXPECT_EQ(alternate->Actions, *c.Alternate);
  }
}

}  // namespace

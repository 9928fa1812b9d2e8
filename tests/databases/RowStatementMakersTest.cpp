// The kinds' row statement makers, created by the names the data tools'
// table-name rules give: the table's name parts quoted one by one (a quote
// mark inside a part cannot end it), and the rules' level nodes are the
// catalogues' own nodes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "databases/DatabaseTypes.h"
#include "databases/mysql/MySqlNodeNames.h"
#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "databases/sqlserver/SqlServerNodeNames.h"
#include "model/Constants.h"
#include "model/RowMap.h"
#include "records/FormFieldType.h"
#include "model/store/FormField.h"
#include "platform/TypeRegistry.h"
#include "shell/app/ShellTypes.h"
#include "tools/ToolTypes.h"
#include "tools/tabledata/RowStatementMaker.h"
#include "tools/tabledata/TableNameRules.h"

using namespace QuarnLib;

namespace {

// Checks the step from a database kind to finished statement text: the rules for a kind name a
// type, the registry creates the maker of that name, and the maker quotes the table's parts and
// builds the DELETE. The registry is shared by the whole process, so the fixture clears and
// refills it before each test and empties it afterwards. Makers can be created only between those
// two points. The last test compares the rules' level nodes with the catalogues' constants and
// creates no maker.
class RowStatementMakersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& registry = Platform::TypeRegistry::App();
    registry.Clear();
    RegisterShellTypes(registry);
    RegisterToolTypes(registry);
    RegisterDatabaseTypes(registry);
  }
  void TearDown() override { Platform::TypeRegistry::App().Clear(); }

  // Call this only for a kind that has rules: Find returns null for others, such as MongoDB, and
  // the result is used here without a check.
  static std::shared_ptr<RowStatementMaker> Maker(int32_t kind) {
    return Platform::CheckedCast<RowStatementMaker>(
        Platform::TypeRegistry::App().Create(std::string(TableNameRules::Find(kind)->StatementsType)));
  }
};

TEST_F(RowStatementMakersTest, TheTablesNamePartsAreQuotedOneByOne) {
  auto key = std::make_shared<FormField>();
  key->Name = "Id";
  key->FieldType = FormFieldType::Number;
  key->IsKey = true;
  RowMap row;
  row.Values.Add("Id", 7);
  struct Case {
    int32_t Kind;
    std::vector<std::string> Parts;
    std::string Expected;
  };
  // The number of parts depends on the kind. PostgreSQL is given three but writes two, leaving out
  // the database shop, while SQL Server writes all three. A dot inside a part stays within its
  // quotes, so or.ders remains one name. In the MySQL case the final backtick of the name is
  // doubled and the closing one follows, which gives three in a row.
  const Case cases[] = {
      {DatabaseKind::PostgreSql, {"shop", "pub\"lic", "or.ders"}, R"(DELETE FROM "pub""lic"."or.ders" WHERE "Id" = '7')"},
      {DatabaseKind::SqlServer, {"shop", "dbo", "ord]ers"}, R"(DELETE FROM [shop].[dbo].[ord]]ers] WHERE [Id] = '7')"},
      {DatabaseKind::MySql, {"odd`'db", "it's `odd`"}, "DELETE FROM `odd``'db`.`it's ``odd``` WHERE `Id` = 7"},
      {DatabaseKind::Oracle, {"a'b", "Or.der"}, R"(DELETE FROM "a'b"."Or.der" WHERE "Id" = 7)"},
      {DatabaseKind::DB2, {"a\"b", "Or\"der"}, R"(DELETE FROM "a""b"."Or""der" WHERE "Id" = '7')"},
      {DatabaseKind::Access, {"Or'der"}, "DELETE FROM [Or'der] WHERE [Id] = 7"},
  };
  for (const auto& test : cases) EXPECT_EQ(Maker(test.Kind)->DeleteText(test.Parts, {key}, row), test.Expected);
  // One part is too few for PostgreSQL, and in the next line an empty schema is refused instead of
  // being written as an empty quoted name.
  EXPECT_THROW(Maker(DatabaseKind::PostgreSql)->DeleteText({"shop"}, {key}, row), Platform::ArgumentError);
  EXPECT_THROW(Maker(DatabaseKind::PostgreSql)->DeleteText({"shop", "", "t"}, {key}, row), Platform::ArgumentError);
  // Access has no escape for a bracket in a name, Oracle none for a quote
  // mark: refused, never written.
  for (const char* name : {"Or]der", "Or[der"})
    EXPECT_THROW(Maker(DatabaseKind::Access)->DeleteText({name}, {key}, row), Platform::ArgumentError) << name;
  // DB2 doubles the same mark in the table above, so this refusal is particular to Oracle.
  EXPECT_THROW(Maker(DatabaseKind::Oracle)->DeleteText({"a\"b", "Order"}, {key}, row), Platform::ArgumentError);
}

TEST_F(RowStatementMakersTest, TheRulesNameTheCataloguesNodes) {
  const auto* postgres = TableNameRules::Find(DatabaseKind::PostgreSql);
  // Stops the test here on null, because the next lines read through the pointer.
  ASSERT_NE(postgres, nullptr);
  EXPECT_EQ(postgres->Levels[0].Node, PostgreSqlNodes::PostgreSqlDatabaseListNode);
  EXPECT_EQ(postgres->Levels[1].Node, PostgreSqlNodes::PostgreSqlSchemaListNode);
  EXPECT_EQ(postgres->Levels[2].Node, PostgreSqlNodes::PostgreSqlTableListNode);
  const auto* sqlServer = TableNameRules::Find(DatabaseKind::SqlServer);
  ASSERT_NE(sqlServer, nullptr);
  EXPECT_EQ(sqlServer->Levels[0].Node, SqlServerNodes::DatabaseListNode);
  EXPECT_EQ(sqlServer->Levels[1].Node, SqlServerNodes::TableListNode);
  const auto* mySql = TableNameRules::Find(DatabaseKind::MySql);
  ASSERT_NE(mySql, nullptr);
  EXPECT_EQ(mySql->Levels[0].Node, MySqlNodes::MySqlDatabaseList);
  EXPECT_EQ(mySql->Levels[1].Node, MySqlNodes::MySqlTableList);
  // A kind without rules is answered with null, not with an exception, so callers have to test the
  // pointer.
  EXPECT_EQ(TableNameRules::Find(DatabaseKind::MongoDB), nullptr);
}

}  // namespace

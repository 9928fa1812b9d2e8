// The statements of the table designer's commands on the test bridge's
// MySQL side, built from a column table: names quoted, sizes only where the
// type takes them, only changed columns touched, an unlisted type refused.
// The commands on a real server are walked in tests/e2e/MySqlDesignerTest.
#include <gtest/gtest.h>

#include "bridge/mysql/MySqlTableDesigner.h"
#include "platform/Errors.h"

namespace {

using QuarnTest::DesignedColumn;
using QuarnTest::MySqlTableDesigner;

DesignedColumn Column(std::string name, std::string type, int length = 0, int precision = 0, int scale = 0) {
  DesignedColumn column;
  column.Name = std::move(name);
  column.Type = std::move(type);
  column.Length = length;
  column.Precision = precision;
  column.Scale = scale;
  return column;
}

TEST(MySqlTableDesignerStatements, CreateQuotesNamesAndWritesSizesOnlyWhereTheTypeTakesThem) {
  auto id = Column("id", "int", 5, 10);
  id.Identity = id.Key = true;
  auto odd = Column("a`b", "VARCHAR", 40);
  odd.Nullable = true;
  odd.Default = "'x'";
  const std::vector<DesignedColumn> columns = {id, odd, Column("price", "decimal", 0, 8, 2), Column("c", "char")};
  EXPECT_EQ(MySqlTableDesigner::CreateStatement("t`1", "odd`'db", columns),
            "CREATE TABLE `odd``'db`.`t``1` (`id` int NOT NULL AUTO_INCREMENT, `a``b` varchar(40) NULL DEFAULT 'x', "
            "`price` decimal(8,2) NOT NULL, `c` char NOT NULL, PRIMARY KEY (`id`))");
  // A type the list does not offer is refused before anything runs.
  EXPECT_THROW(MySqlTableDesigner::CreateStatement("t", "d", {Column("g", "geometry")}), Platform::ArgumentError);
}

TEST(MySqlTableDesignerStatements, AlterTouchesOnlyWhatDiffersInOneStatement) {
  auto id = Column("id", "int", 0, 10);
  id.Key = true;
  const std::vector<DesignedColumn> current = {id, Column("name", "varchar", 20), Column("old", "date")};
  auto longer = Column("NAME", "varchar", 50);
  auto otherPrecision = Column("id", "int", 0, 11);
  otherPrecision.Key = true;
  auto keyed = Column("name", "varchar", 20);
  keyed.Key = true;
  struct Case {
    const char* what;
    std::vector<DesignedColumn> wanted;
    std::string statement;
  } cases[] = {
      {"nothing changed", {id, Column("name", "varchar", 20), Column("old", "date")}, ""},
      {"a size the type does not take", {otherPrecision, Column("name", "varchar", 20), Column("old", "date")}, ""},
      {"added, modified (names compare in any case) and dropped",
       {id, longer, Column("note", "text")},
       "ALTER TABLE `d`.`t` DROP COLUMN `old`, MODIFY COLUMN `NAME` varchar(50) NOT NULL, ADD COLUMN `note` text NOT "
       "NULL"},
      {"the key redefined", {id, keyed, Column("old", "date")},
       "ALTER TABLE `d`.`t` DROP PRIMARY KEY, ADD PRIMARY KEY (`id`, `name`)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MySqlTableDesigner::AlterStatement("t", "d", current, {"id"}, c.wanted), c.statement) << c.what;
}

}  // namespace

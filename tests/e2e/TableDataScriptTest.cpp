// A table's rows walked by hand in the terminal program, on a phone and on a
// pad, in full navigation against the standalone test bridge and a throwaway
// server holding the sample database: the orders' Rows tab paged with the
// picker and the table menu, filtered and sorted in agreement with the same
// query run on the server, its form fields made from the columns, and a row
// added (after a refused try), refused again as a duplicate, edited and
// deleted, across three launches. After each launch a direct read shows
// exactly the row's state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/lib/TestBridge.h"
#include "servers/ServerSuite.h"
#include "support/BridgeProcess.h"
#include "support/PostgreSqlSample.h"
#include "support/ScriptedWalk.h"
#include "support/TempFolder.h"

namespace {

using QuarnTest::PostgreSqlSampleServer;
using QuarnTest::QueryRow;
using QuarnTest::ExpectInOrder;

constexpr const char* BridgePassword = "s3cret-pass";
constexpr const char* Note = "O'Brien C:\\temp\\x 日本語";

class TableDataScript : public QuarnTest::ServerSuite<PostgreSqlSampleServer>,
                        public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    ServerSuite::SetUp();
    if (HasServer()) TestServer().ExecuteIn(PostgreSqlSampleServer::Database, "DELETE FROM sales.orders WHERE id = " + NewId());
  }
  bool IsPad() const { return GetParam() == "pad"; }
  std::string NewId() const { return IsPad() ? "5102" : "5101"; }
  // The page size of a first launch: the tiles that fit the screen.
  int PageSize() const { return IsPad() ? 32 : 10; }

  std::string Run(const char* name, int port) {
    return QuarnTest::RunScriptedWalk(QUARN_PROGRAM, name,
                                      {{"PORT", std::to_string(port)},
                                       {"PASSWORD", BridgePassword},
                                       {"PGPORT", std::to_string(TestServer().Port())},
                                       {"PGPASSWORD", PostgreSqlSampleServer::Password},
                                       {"NEWID", NewId()},
                                       {"NOTE", Note},
                                       // A popup's toolbar over the grid's own is told apart by its depth.
                                       {"POP", IsPad() ? "#2" : ""}},
                                      folder_, GetParam());
  }

  std::vector<std::string> Direct(const std::string& sql) {
    std::vector<std::string> values;
    for (const auto& row : TestServer().QueryIn(PostgreSqlSampleServer::Database, sql))
      values.push_back(row.at(0).value_or("<null>"));
    return values;
  }
  // The new row as the server holds it.
  std::vector<QueryRow> NewRow() {
    return TestServer().QueryIn(PostgreSqlSampleServer::Database,
                                "SELECT customer_id, \"Amount\", placed, paid, note FROM sales.orders WHERE id = " + NewId());
  }

  QuarnTest::TempFolder folder_;
};

TEST_P(TableDataScript, PagesFiltersSortsAndAddsEditsAndDeletesARowByHand) {
  const int port = QuarnTest::UnusedLoopbackPort();
  QuarnTest::BridgeProcess bridge(QUARN_TEST_BRIDGE_PROGRAM, port, "ada", BridgePassword);
  ASSERT_NE(bridge.FirstLine().find("listening"), std::string::npos) << bridge.FirstLine();
  auto pagesOf = [&](const std::string& sql) { return (std::stoi(Direct(sql).at(0)) + PageSize() - 1) / PageSize(); };
  const int pages = pagesOf("SELECT count(*) FROM sales.orders");
  const int withNew = pagesOf("SELECT count(*) + 1 FROM sales.orders");
  const int filtered = pagesOf("SELECT count(*) FROM sales.orders WHERE \"Amount\" > 100");
  const std::string of = "/" + std::to_string(pages) + "]";

  const std::string add = Run("table-data-add.quarn", port);
  // Pages 1, 3 (picker), 4 (next), the last and the first again.
  std::vector<std::string> road = {"== Rows ==", "[page 1" + of, "> pick pp 3", "[page 3" + of, "> tap m2",
                                   "[page 4" + of, "> tap m3", "[page " + std::to_string(pages) + of, "> tap m0",
                                   "[page 1" + of,
                                   // The operator's open button chooses; Back takes the highlighted one.
                                   "> tap f2", "[d2:Choose]", "> back", "Operator  Greater", "> tap t12",
                                   "[page 1/" + std::to_string(filtered) + "]", "> tap t12"};
  // The sorted, filtered first page agrees with the server, row by row.
  for (const auto& id : Direct("SELECT id FROM sales.orders WHERE \"Amount\" > 100 "
                               "ORDER BY note COLLATE \"C\" DESC NULLS LAST, id LIMIT 10"))
    road.push_back("| " + id + " ");
  for (const char* text : {"Create them from the columns shown?", "== New Row ==",
                           "orders_customer_fkey", "== New Row ==", "[page 1/" })
    road.emplace_back(text);
  ExpectInOrder(add, road);
  EXPECT_EQ(NewRow(), (std::vector<QueryRow>{{"2", "12.50", "2026-01-02", "t", Note}}));

  const std::string edit = Run("table-data-edit.quarn", port);
  const std::string last = std::to_string(withNew);
  ExpectInOrder(edit, {"[page " + last + "/" + last + "]", "duplicate key",
                       "> render", "== New Row ==", "[" + NewId() + "]", "> tap t2", "== Edit Row ==",
                       "customer_id: please enter a whole number.", "Amount: please enter a number.", "99999.99"});
  EXPECT_EQ(NewRow(), (std::vector<QueryRow>{{"2", "99999.99", "2026-01-02", "t", "edited"}}));

  const std::string gone = Run("table-data-delete.quarn", port);
  // The page reloads; where the row was the last page's only one, the last page now.
  ExpectInOrder(gone, {"> tap t3", "Delete the row id = " + NewId() + "?", "> alert 0",
                       "[page " + std::to_string(pages) + "/" + std::to_string(pages) + "]"});
  EXPECT_TRUE(NewRow().empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, TableDataScript, ::testing::Values("phone", "pad"));

}  // namespace

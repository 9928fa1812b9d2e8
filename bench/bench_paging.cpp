// One page of a large result: filter, two-key sort and page cut through the
// path the bridge dispatcher takes (CopyPage + BuildResultTable), against the
// same query on SQLite :memory: (WHERE ... ORDER BY ... LIMIT ... OFFSET), and
// a page switch on an already sorted result.
//
// Table: 1,000,000 rows of Id (integer), Name (text), Amount (double),
// Placed (date), Paid (flag), Remark (text, every third null).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <sqlite3.h>
#include <stdexcept>

#include "platform/data/DataTable.h"
#include "toolkit/DataTableHelpers.h"

using namespace Platform;
using namespace QuarnLib;
using QuarnLib::Toolkit::DataTableHelpers;

namespace {

constexpr int RowCount = 1'000'000;
constexpr int PageSize = 50;
// Page 5 of 50 rows skips 200 matches and returns matches 201 to 250, so a page cut that ignored
// the offset would show up in the comparison.
constexpr int PageNumber = 5;
// This must select and order exactly as Request does, or CheckSamePage throws. LIKE and NOCASE
// both ignore ASCII case, and the unique Id settles ties between equal names, so there is only one
// right order.
constexpr const char* SqliteQuery =
    "SELECT Id, Name, Amount, Placed, Paid, Remark FROM Orders WHERE Amount > 250 AND Name LIKE '%a%' "
    "ORDER BY Name COLLATE NOCASE ASC, Id DESC LIMIT ?1 OFFSET ?2";

struct Row {
  int64_t Id;
  std::string Name;
  double Amount;
  DateTime Placed;
  bool Paid;
  std::optional<std::string> Remark;
};

std::vector<Row> MakeRows() {
  // The fixed seed gives the same rows on each run, so timings from different runs concern the
  // same data.
  std::mt19937_64 random(42);
  const auto word = [&](int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
      // About one letter in five is a capital, so the filter and the sort meet names in mixed
      // case.
      const char base = random() % 5 == 0 ? 'A' : 'a';
      text.push_back(static_cast<char>(base + random() % 26));
    }
    return text;
  };
  std::vector<Row> rows;
  rows.reserve(RowCount);
  for (int i = 0; i < RowCount; ++i) {
    // Days run from 0 to 3649 after 2015-01-01, which makes 2024-12-28 the latest date. The factor
    // below is one day in ticks of 100 ns.
    const int64_t day = static_cast<int64_t>(random() % 3650);
    // A braced list is evaluated left to right, so the random draws keep a fixed order; moving or
    // adding one changes all later data. Ids start at 1, names have 6 to 12 letters and amounts
    // lie between 0.00 and 999.99.
    rows.push_back({i + 1, word(6 + static_cast<int>(random() % 7)), static_cast<double>(random() % 100000) / 100.0,
                    DateTime::FromTicks(DateTime(2015, 1, 1).Ticks() + day * 864'000'000'000),
                    random() % 2 == 0,
                    i % 3 == 0 ? std::nullopt : std::optional<std::string>(word(10))});
  }
  return rows;
}

const std::vector<Row>& Rows() {
  // Built on the first call and then shared, so the table and the database are filled from
  // identical rows.
  static const std::vector<Row> rows = MakeRows();
  return rows;
}

std::shared_ptr<DataTable> MakeTable() {
  auto table = std::make_shared<DataTable>("Orders");
  table->Columns().Add("Id", DataType::Int64());
  table->Columns().Add("Name");
  table->Columns().Add("Amount", DataType::Double());
  table->Columns().Add("Placed", DataType::DateTime());
  table->Columns().Add("Paid", DataType::Boolean());
  table->Columns().Add("Remark");
  for (const auto& row : Rows()) {
    table->AddRow({row.Id, row.Name, row.Amount, row.Placed, row.Paid,
                   row.Remark ? CellValue(*row.Remark) : CellValue()});
  }
  table->AcceptChanges();
  return table;
}

// The benchmarks share this one table, so a selection it remembers carries over from one to the
// next.
DataTable& Table() {
  static const std::shared_ptr<DataTable> table = MakeTable();
  return *table;
}

void Check(int code, sqlite3* db) {
  // sqlite3_step reports success as ROW or DONE rather than OK, so all three pass.
  if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

sqlite3* MakeDatabase() {
  sqlite3* db = nullptr;
  Check(sqlite3_open(":memory:", &db), db);
  // BEGIN stays open until the COMMIT after the loop; otherwise each of the million inserts would
  // be a transaction of its own.
  Check(sqlite3_exec(db,
                     "CREATE TABLE Orders (Id INTEGER, Name TEXT, Amount REAL, Placed TEXT, Paid INTEGER, "
                     "Remark TEXT); BEGIN;",
                     nullptr, nullptr, nullptr),
        db);
  sqlite3_stmt* insert = nullptr;
  Check(sqlite3_prepare_v2(db, "INSERT INTO Orders VALUES (?, ?, ?, ?, ?, ?)", -1, &insert, nullptr), db);
  for (const auto& row : Rows()) {
    const std::string placed = row.Placed.ToIsoText();
    sqlite3_bind_int64(insert, 1, row.Id);
    sqlite3_bind_text(insert, 2, row.Name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(insert, 3, row.Amount);
    // SQLITE_TRANSIENT makes SQLite copy the text, as placed lives only for this iteration.
    sqlite3_bind_text(insert, 4, placed.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 5, row.Paid);
    if (row.Remark) {
      sqlite3_bind_text(insert, 6, row.Remark->c_str(), -1, SQLITE_TRANSIENT);
    } else {
      // Bindings survive sqlite3_reset, so without this a null remark would be stored as the
      // previous row's text.
      sqlite3_bind_null(insert, 6);
    }
    Check(sqlite3_step(insert), db);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  Check(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), db);
  return db;
}

sqlite3* Database() {
  static sqlite3* db = MakeDatabase();
  return db;
}

FilterCondition Filter(std::string joiner, std::string column, std::string op, std::string value) {
  FilterCondition condition;
  condition.Joiner = std::move(joiner);
  condition.ColumnName = std::move(column);
  condition.Operator = std::move(op);
  condition.Value = std::move(value);
  return condition;
}

Bridge::SortCondition Sort(std::string column, bool ascending) {
  Bridge::SortCondition condition;
  condition.ColumnName = std::move(column);
  condition.DirectionFlag = ascending;
  return condition;
}

// Amount > 250 AND Name contains "a", by Name ascending, then Id descending.
Bridge::TablePage Request(int32_t pageNumber) {
  Bridge::TablePage page;
  page.Name = std::string("Orders");
  page.PageNumber = pageNumber;
  page.PageSize = PageSize;
  // The first condition has an empty joiner because nothing precedes it; the second one's AND
  // links the two.
  page.Filters = {Filter({}, "Amount", DataTableHelpers::Operators::Greater, "250"),
                  Filter("AND", "Name", DataTableHelpers::Operators::Contains, "a")};
  page.Sorts = {Sort("Name", true), Sort("Id", false)};
  return page;
}

// What the dispatcher does for one table of a query answer.
Bridge::ResultTable DispatcherPage(DataTable& table, int32_t pageNumber) {
  int32_t pageCount = 0;
  const auto page = DataTableHelpers::CopyPage(table, Request(pageNumber), pageCount);
  return DataTableHelpers::BuildResultTable(*page, pageNumber, pageCount);
}

std::vector<int64_t> SqlitePage(sqlite3* db, int32_t pageNumber) {
  // Prepared once, on the connection of the first call, so later calls must pass that same
  // connection. CheckSamePage makes the first call, which keeps the preparation out of the
  // timings.
  static sqlite3_stmt* query = [db] {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, SqliteQuery, -1, &statement, nullptr), db);
    return statement;
  }();
  std::vector<int64_t> ids;
  sqlite3_bind_int(query, 1, PageSize);
  // Pages count from 1: page 1 gives offset 0, page 5 gives 200.
  sqlite3_bind_int(query, 2, (pageNumber - 1) * PageSize);
  while (sqlite3_step(query) == SQLITE_ROW) {
    ids.push_back(sqlite3_column_int64(query, 0));
    // Reading the other five columns makes SQLite deliver the whole row, not just its Id.
    for (int c = 1; c < 6; ++c) benchmark::DoNotOptimize(sqlite3_column_text(query, c));
  }
  // The statement must be reset before the next call can bind a new limit and offset.
  sqlite3_reset(query);
  return ids;
}

// Both sides must answer the same page, or the comparison means nothing.
void CheckSamePage() {
  // Runs once per process, before any timed loop, and so also builds the rows, the table and the
  // database outside the measurements.
  static const bool checked = [] {
    const auto wire = DispatcherPage(Table(), PageNumber);
    std::vector<int64_t> ids;
    for (const auto& row : wire.Rows) ids.push_back(row.Cells[0].AsInteger());
    // The size test is needed because two empty pages would compare as equal.
    if (ids != SqlitePage(Database(), PageNumber) || ids.size() != PageSize) {
      throw std::runtime_error("the table and SQLite answer different pages");
    }
    return true;
  }();
  benchmark::DoNotOptimize(checked);
}

// Filter, sort and cut from scratch: a change to the table makes it forget
// the remembered selection, as a fresh result would.
void TablePageFromScratch(benchmark::State& state) {
  CheckSamePage();
  DataTable& table = Table();
  const DataRow first = table.Row(0);
  const CellValue id = first[0];
  for (auto _ : state) {
    // Writing back the same Id leaves the data and the answer unchanged. The write is part of the
    // measured time.
    first.Set(0, id);
    benchmark::DoNotOptimize(DispatcherPage(table, PageNumber));
  }
}

void SqlitePageFromScratch(benchmark::State& state) {
  CheckSamePage();
  sqlite3* db = Database();
  for (auto _ : state) benchmark::DoNotOptimize(SqlitePage(db, PageNumber));
}

// Paging through the result the previous request already sorted.
void TablePageSwitch(benchmark::State& state) {
  CheckSamePage();
  DataTable& table = Table();
  // An untimed request leaves the sorted selection in place, so that even the first timed
  // iteration is a mere switch.
  DispatcherPage(table, 1);
  int32_t pageNumber = 1;
  for (auto _ : state) {
    // Cycles through pages 1 to 100: the first timed page is 2, and 100 is followed by 1.
    pageNumber = pageNumber % 100 + 1;
    benchmark::DoNotOptimize(DispatcherPage(table, pageNumber));
  }
}

}  // namespace

BENCHMARK(TablePageFromScratch)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(SqlitePageFromScratch)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(TablePageSwitch)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

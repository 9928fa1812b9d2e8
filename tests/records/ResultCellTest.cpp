// Compact cells: every kind of value comes back as it went in (a text in the
// cell, in its row's block or owned by a cell standing alone), and the texts
// a row's block lends stay right when the block grows, is copied or goes,
// also when the block was placed in an arena shared with other rows.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "records/CellArena.h"
#include "records/ResultCell.h"
#include "records/ResultRow.h"

using namespace QuarnLib;
using Platform::Value;

namespace {

struct Case {
  const char* Name;
  Value Given;
  CellKind Kind;
};

const Case Cases[] = {
    {"database null", nullptr, CellKind::Null},
    {"empty text, not null", "", CellKind::Text},
    {"flag", true, CellKind::Bool},
    {"negative integer", std::numeric_limits<int64_t>::min(), CellKind::Integer},
    {"unsigned beyond the signed range", std::numeric_limits<uint64_t>::max(), CellKind::Unsigned},
    {"double", -0.125, CellKind::Double},
    {"exact decimal text", "12345678901234567890.0100", CellKind::Text},
    {"text that fits the cell", "0123456789", CellKind::Text},
    {"text one byte longer", "0123456789a", CellKind::Text},
    {"long text with a NUL", std::string("a\0b", 3) + std::string(300, 'x'), CellKind::Text},
    {"list", Value::array({1, "two", nullptr}), CellKind::Json},
    {"object keeps its member order", Value::parse(R"({"b":1,"a":[true]})"), CellKind::Json},
};

void ExpectSame(const ResultCell& cell, const Case& c) {
  EXPECT_EQ(cell.Kind(), c.Kind);
  EXPECT_EQ(cell.Value().dump(), c.Given.dump());
  EXPECT_EQ(cell.Value().type(), c.Given.type());
}

TEST(ResultCell, EveryKindComesBackAsGivenAloneInARowAndThroughJson) {
  ResultCells row;
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Name);
    ResultCell alone(7, c.Given);
    EXPECT_EQ(alone.ColumnIndex, 7);
    ExpectSame(alone, c);
    ExpectSame(row.emplace_back(3, c.Given), c);
    ExpectSame(ResultCell::FromJson(alone.ToJson()), c);
    if (c.Given.is_string()) {
      EXPECT_EQ(alone.Text(), c.Given.get<std::string>());
    }
  }
  EXPECT_TRUE(ResultCell(0, nullptr).IsNull());
  EXPECT_FALSE(ResultCell(0, "").IsNull());
  EXPECT_EQ(ResultCell(0, 3).AsDouble(), 3.0);
  EXPECT_EQ(ResultCell(0, "3").AsInteger(), 0);  // a text is no number

  // Copies of the whole row, and cells copied out of a row that is gone.
  auto copy = std::make_unique<ResultCells>(row);
  ResultCell out = (*copy)[9];
  ResultCells moved = std::move(*copy);
  copy.reset();
  row = ResultCells();
  ASSERT_EQ(moved.size(), std::size(Cases));
  for (std::size_t i = 0; i < moved.size(); ++i) {
    SCOPED_TRACE(Cases[i].Name);
    ExpectSame(moved[i], Cases[i]);
  }
  ExpectSame(out, Cases[9]);
}

TEST(ResultCell, LentTextsFollowTheirBlockAndEditsOwnTheirs) {
  ResultCells row;
  std::vector<std::string> texts;
  for (int i = 0; i < 200; ++i) {  // the block moves many times
    texts.push_back("text number " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 30), '.'));
    row.emplace_back(i, texts.back());
  }
  row[5].SetValue(std::string(100, 'e'));  // an edit in the middle of the block
  texts[5] = std::string(100, 'e');
  row[6] = ResultCell(6, 42);
  row.push_back(row[7]);  // a cell of the same list, while the list grows
  ResultCells copy;
  copy = row;
  row.clear();
  row.emplace_back(0, "reused room of a cleared list");
  for (int i = 0; i < 200; ++i) {
    SCOPED_TRACE(i);
    if (i == 6) EXPECT_EQ(copy[6].Value(), 42);
    else EXPECT_EQ(copy[static_cast<std::size_t>(i)].Text(), texts[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(copy.back().Text(), texts[7]);
  EXPECT_EQ(row.at(0).Text(), "reused room of a cleared list");
  EXPECT_THROW(row.at(1), std::out_of_range);
}

TEST(ResultCell, PlacedRowsOutliveTheirArenaAndMoveOutBeforeTheyGrow) {
  ResultCells given;
  for (const auto& c : Cases) given.emplace_back(1, c.Given);
  auto expectGiven = [](const ResultCells& cells) {
    ASSERT_EQ(cells.size(), std::size(Cases));
    for (std::size_t i = 0; i < cells.size(); ++i) {
      SCOPED_TRACE(Cases[i].Name);
      ExpectSame(cells[i], Cases[i]);
    }
  };
  // Enough rows for several chunks; the arena goes before its rows.
  std::vector<ResultRow> rows(3000);
  {
    CellArena arena;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rows[i].Index = static_cast<int32_t>(i);
      rows[i].Cells = ResultCells(given, arena);
      ASSERT_EQ(rows[i].Cells.capacity(), given.size());
    }
  }
  for (std::size_t i = 0; i < rows.size(); i += 499) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].Index, static_cast<int32_t>(i));  // the index beside the cell list is untouched
    expectGiven(rows[i].Cells);
  }

  rows[0].Cells.emplace_back(2, std::string(40, 'g'));  // grows: moves to a block of its own
  rows[1].Cells[9].SetValue("edited in place");
  rows[2].Cells.clear();
  rows[2].Cells.emplace_back(0, "after a clear");
  ResultRow copy = rows[3];
  ResultRow moved = std::move(rows[4]);
  rows.erase(rows.begin() + 5, rows.end());  // the chunks' other rows go
  EXPECT_EQ(rows[0].Cells.back().Text(), std::string(40, 'g'));
  ExpectSame(rows[0].Cells[9], Cases[9]);
  EXPECT_EQ(rows[1].Cells[9].Text(), "edited in place");
  ExpectSame(rows[1].Cells[10], Cases[10]);
  EXPECT_EQ(rows[2].Cells.at(0).Text(), "after a clear");
  expectGiven(copy.Cells);
  expectGiven(moved.Cells);
  EXPECT_EQ(moved.Index, 4);

  // A list too large to share a chunk gets a block of its own.
  ResultCells wide;
  for (int i = 0; i < 20000; ++i) wide.emplace_back(i, "column " + std::to_string(i));
  CellArena arena;
  ResultCells placed(wide, arena);
  ASSERT_EQ(placed.size(), wide.size());
  EXPECT_EQ(placed[19999].Text(), "column 19999");
  EXPECT_TRUE(ResultCells(ResultCells(), arena).empty());
}

TEST(ResultCell, JsonOfTheWrongKindIsNamed) {
  struct Fault {
    const char* Json;
    const char* Message;
  };
  const Fault faults[] = {
      {R"("text")", "ResultCell: expected a JSON object, got text"},
      {R"({"ColumnIndex":"1"})", "ResultCell.ColumnIndex: wrong JSON kind"},
      {R"({"ColumnIndex":4294967296})", "ResultCell.ColumnIndex: wrong JSON kind"},
      {R"({"columnindex":1})", R"(ResultCell: the member "columnindex" differs from "ColumnIndex" only in letter case)"},
      {R"({"VALUE":1})", R"(ResultCell: the member "VALUE" differs from "Value" only in letter case)"},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.Json);
    try {
      ResultCell::FromJson(Value::parse(f.Json));
      ADD_FAILURE() << "read";
    } catch (const Platform::FormatError& error) {
      EXPECT_EQ(Platform::ExceptionMessages(error).front(), f.Message);
    }
  }
  // A null index stays 0; unknown members are skipped.
  auto cell = ResultCell::FromJson(Value::parse(R"({"ColumnIndex":null,"Value":"v","Other":1})"));
  EXPECT_EQ(cell.ColumnIndex, 0);
  EXPECT_EQ(cell.Text(), "v");
  EXPECT_TRUE(ResultCells::FromJson(nullptr).empty());
  EXPECT_THROW(ResultCells::FromJson(Value::object()), Platform::ArgumentError);
}

}  // namespace

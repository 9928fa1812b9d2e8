// Fuzz target: the filter and sort expressions of the in-memory tables. The
// input's first line is the filter text, the rest the sort text; both run
// through Select on a small table with a column of every storage kind, with
// and without letter case.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "fuzz/FuzzTarget.h"
#include "platform/Errors.h"
#include "platform/data/DataTable.h"

using namespace Platform;

namespace {

// Every column except Score has one row with no value (std::monostate), so comparisons and sorts
// also meet missing values.
std::unique_ptr<DataTable> SmallTable() {
  auto table = std::make_unique<DataTable>("Fuzz");
  auto& columns = table->Columns();
  columns.Add("Name");
  columns.Add("Age", DataType::Int32());
  columns.Add("Big", DataType::Int64());
  columns.Add("U", DataType::UInt64());
  columns.Add("Score", DataType::Double());
  columns.Add("Born", DataType::DateTime());
  columns.Add("Active", DataType::Boolean());
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  table->AddRow({"Anna", int64_t{34}, INT64_MIN, uint64_t{0}, 7.5, DateTime(1990, 5, 1), true});
  // The Kelvin sign lower-cases to a plain k, shrinking from three UTF-8 bytes to one, so folded
  // text can differ in length. NaN compares false even with itself.
  table->AddRow({"\u212Aelvin", int64_t{-1}, INT64_MAX, UINT64_MAX, nan, DateTime(1, 1, 1), false});
  // 1 << 63 is 9223372036854775808, one more than INT64_MAX, so it only fits unsigned.
  table->AddRow({"straße [x] 50% o'k", std::monostate{}, int64_t{0}, uint64_t{1} << 63, -inf, std::monostate{},
                 std::monostate{}});
  table->AddRow({"", int64_t{0}, std::monostate{}, std::monostate{}, -0.0, DateTime(9999, 12, 31), true});
  table->AddRow({std::monostate{}, int64_t{2147483647}, int64_t{-5}, uint64_t{5}, inf, DateTime(2020, 2, 29), false});
  table->AcceptChanges();
  return table;
}

}  // namespace

int FuzzOne(const uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view filter = input.substr(0, newline);
  // Without a newline the filter is the whole input. The npos test matters because npos + 1 wraps
  // to 0 and would make the sort the whole input too.
  const std::string_view sort = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  // Built once and kept for all inputs; the case flag is set before each Select, so its last value
  // does not carry over.
  static const auto table = SmallTable();
  for (const bool caseSensitive : {true, false}) {
    table->SetCaseSensitive(caseSensitive);
    try {
      table->Select(filter, sort);
    } catch (const Platform::Error& error) {
      // Rejecting the text with a Platform::Error is a valid outcome if its nested causes are of
      // that kind too. Other exceptions leave FuzzOne and fail the run.
      QuarnFuzz::RequireOwnCauses(error);
    }
  }
  return 0;
}

std::vector<std::string> FuzzDictionary() {
  // Number words straddle the 64-bit limits, [Missing] names no column, and \xff is never valid
  // UTF-8.
  return {"[Name]", "[Age]",  "[Big]",  "[U]",    "[Score]", "[Born]", "[Active]", "[Missing]", "[a\\]b]",
          " AND ",  " OR ",   "NOT ",   " LIKE ", " NOT LIKE ", " IS NULL", " IS NOT NULL", "TEXT(", "DATE('",
          "'2020-01-01'",     "'1990-05-01 10:30:15'", "(",     ")",      " = ",    " <> ", " > ", " >= ", " < ",
          " <= ",   "'",      "''",     "%",      "*",      "[%]",    "[*]",    "[[]",   "'%'",  "'%%'", "'a%b'",
          "0",      "-1",     "1.5",    "1e308",  "-1e-308", "9223372036854775807", "9223372036854775808",
          "-9223372036854775809", "18446744073709551615", "18446744073709551616", "\n", " ASC", " DESC", ", ",
          "\u00c4", "\u212A", "\xff"};
}

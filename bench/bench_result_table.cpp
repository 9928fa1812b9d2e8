// Reading, writing and looking up a large result page (10 000 rows of 10
// columns), as a table-data grid or an export does.
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "model/protocol/BridgeQueryResponse.h"

namespace {

// Odd columns hold numbers (row times column) and even ones text, so row 7 has 21 in column 3 and
// "text 7" in column 2. Each cell carries its column index, which ties it to the matching entry of
// Columns.
std::string AnswerText(int rows, int columns) {
  QuarnLib::BridgeQueryResponse answer;
  answer.Success = true;
  auto& table = answer.Tables.emplace_back();
  table.Name = "T";
  for (int c = 0; c < columns; ++c) {
    auto& column = table.Columns.emplace_back();
    column.Name = "column" + std::to_string(c);
    column.Caption = column.Name;
    column.Index = c;
    column.TypeName = c % 2 ? "Number" : "Text";
  }
  for (int r = 0; r < rows; ++r) {
    auto& row = table.Rows.emplace_back();
    row.Index = r;
    for (int c = 0; c < columns; ++c)
      row.Cells.emplace_back(c, c % 2 ? Platform::Value(r * c) : Platform::Value("text " + std::to_string(r)));
  }
  return Platform::ToJsonText(answer);
}

void ReadAnswer(benchmark::State& state) {
  auto text = AnswerText(10000, 10);
  // The text is built before the loop, so only the read is timed; a fresh answer per iteration
  // keeps earlier rows out, and its destruction counts towards the time.
  for (auto _ : state) {
    QuarnLib::BridgeQueryResponse answer;
    Platform::FromJsonText(answer, text);
    benchmark::DoNotOptimize(answer.Tables[0].Rows.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadAnswer)->Unit(benchmark::kMillisecond);

void ParseTextOnly(benchmark::State& state) {
  auto text = AnswerText(10000, 10);
  // Parses the same text into a generic value only, so the gap to ReadAnswer shows the cost of
  // filling the typed answer.
  for (auto _ : state) benchmark::DoNotOptimize(Platform::Value::parse(text));
}
BENCHMARK(ParseTextOnly)->Unit(benchmark::kMillisecond);

void WriteAnswer(benchmark::State& state) {
  QuarnLib::BridgeQueryResponse answer;
  Platform::FromJsonText(answer, AnswerText(10000, 10));
  for (auto _ : state) benchmark::DoNotOptimize(Platform::ToJsonText(answer));
}
BENCHMARK(WriteAnswer)->Unit(benchmark::kMillisecond);

void LookUpEveryCellByName(benchmark::State& state) {
  QuarnLib::BridgeQueryResponse answer;
  Platform::FromJsonText(answer, AnswerText(10000, 10));
  const auto& table = answer.Tables[0];
  for (auto _ : state) {
    // Counting the hits gives DoNotOptimize a result that depends on the lookups; when each one
    // succeeds, found ends at 10000 * 10 = 100000.
    size_t found = 0;
    for (const auto& row : table.Rows)
      for (const auto& column : table.Columns) found += table.GetValue(row, *column.Name) != nullptr;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(LookUpEveryCellByName)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

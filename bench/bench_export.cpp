// Export speed and memory, side by side in one run: a 1,000,000-row x
// 8-column result (texts, integers, doubles, dates, flags, nulls, every
// tenth row a long text) written as CSV and as a workbook, the same strings
// written straight through libxlsxwriter for comparison, and a 20,000-row
// result as PDF. Each export runs in a child process of its own, so its
// peak memory is its own; the figure shown is the peak resident memory the
// export added over the rows it was given.
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ChildRun.h"
#include "records/CellArena.h"
#include "tools/export/CsvExporter.h"
#include "tools/export/ExportColumns.h"
#include "tools/export/ExportMeasurer.h"
#include "tools/export/PdfExporter.h"
#include "tools/export/SpreadsheetExporter.h"

using namespace QuarnLib;

namespace {

ExportSnapshot MakeResult(int rows) {
  ExportSnapshot result;
  const char* names[] = {"Id", "Name", "Amount", "Placed", "Paid", "Remark", "City", "Count"};
  for (int i = 0; i < 8; ++i) {
    ResultColumn column;
    column.Name = names[i];
    column.Caption = names[i];
    column.Index = i;
    column.SourceType = ShownSourceType;
    result.Columns.push_back(column);
  }
  const std::string longText(180, 'l');
  // Rows are placed the way the answer reader places them.
  CellArena arena;
  ResultCells cells;
  result.Rows.reserve(rows);
  for (int r = 0; r < rows; ++r) {
    ResultRow row;
    char date[32];
    std::snprintf(date, sizeof date, "2024-%02d-%02d %02d:%02d:%02d", r % 12 + 1, r % 28 + 1, r % 24, r % 60, r % 59);
    cells = {{0, r},
                 {1, "Customer " + std::to_string(r * 7919 % 100000)},
                 {2, (r % 1000) * 1.25},
                 {3, std::string(date)},
                 {4, r % 2 == 0},
                 {5, r % 3 == 0 ? Platform::Value(nullptr) : Platform::Value(r % 10 == 0 ? longText : "note")},
                 {6, "City " + std::to_string(r % 400)},
                 {7, r % 97}};
    row.Cells = ResultCells(cells, arena);
    result.Rows.push_back(std::move(row));
  }
  result.Title = "Orders";
  result.HeaderBackground = {.Value1 = 30, .Value2 = 60, .Value3 = 120};
  result.HeaderText = {.Value1 = 255, .Value2 = 255, .Value3 = 255};
  return result;
}

struct Outcome {
  double Seconds = 0;
  // The processor time the export took: on a shared machine it can be
  // much smaller than the wall-clock time.
  double CpuSeconds = 0;
  long ExtraKb = 0;
};

// Runs the export in a child; the child reports its time and memory.
Outcome Measure(const std::function<void()>& work) {
  return QuarnBench::InChild<Outcome>([&] {
    const long before = QuarnBench::StatusKb("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    work();
    return Outcome{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                   static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC,
                   QuarnBench::StatusKb("VmHWM:") - before};
  });
}

// The same cells written by libxlsxwriter alone, in constant-memory mode.
void DirectWorkbook(const ExportSnapshot& result, const std::string& path) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Orders");
  const auto columns = ExportColumns::Select(result.Columns, std::nullopt);
  for (size_t i = 0; i < columns.size(); ++i)
    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(i), columns[i].Caption.c_str(), nullptr);
  std::string scratch, text;
  for (size_t r = 0; r < result.Rows.size(); ++r)
    for (size_t i = 0; i < columns.size(); ++i) {
      const std::string_view view = ExportColumns::CellView(result.Rows[r], columns[i], scratch);
      if (view.empty()) continue;
      text.assign(view);
      worksheet_write_string(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(i), text.c_str(), nullptr);
    }
  workbook_close(book);
}

// One format's line: its rows/s by the clock and by processor time (the
// two differ on a loaded machine), its added peak memory, and its goal.
void Report(const char* format, int rows, const Outcome& outcome, const char* goal) {
  std::printf("%-20s %8d rows %7.2f s (cpu %6.2f s) %9.0f rows/s (cpu %9.0f)  peak +%6.1f MB  %s\n", format, rows,
              outcome.Seconds, outcome.CpuSeconds, rows / outcome.Seconds, rows / outcome.CpuSeconds,
              outcome.ExtraKb / 1024.0, goal);
}

}  // namespace

// bench_export [rows] [formats...]: the large result's row count (1,000,000
// unless given) and the formats to run (csv, spreadsheet, direct, pdf; all
// unless given), so that one format can be profiled alone.
int main(int argc, char** argv) {
  const std::string folder = std::filesystem::temp_directory_path() / ("bench_export_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const int Large = argc > 1 ? std::stoi(argv[1]) : 1'000'000;
  const std::vector<std::string> chosen(argv + std::min(argc, 2), argv + argc);
  const auto runs = [&](const char* format) {
    return chosen.empty() || std::find(chosen.begin(), chosen.end(), format) != chosen.end();
  };
  constexpr int PdfRows = 20'000;
  const long beforeRows = QuarnBench::StatusKb("VmRSS:");
  const ExportSnapshot large = MakeResult(Large);
  double load[1] = {0};
  if (getloadavg(load, 1) != 1) load[0] = 0;
  std::printf("table of %d rows in memory: %.0f MB (goal: at most 200 MB for 1,000,000); load average %.1f\n", Large,
              (QuarnBench::StatusKb("VmRSS:") - beforeRows) / 1024.0, load[0]);
  std::printf("goal for every export: peak memory added under 100 MB\n");

  std::optional<Outcome> sheet, direct;
  if (runs("csv"))
    Report("CSV", Large, Measure([&] {
             std::ofstream out(folder + "/out.csv", std::ios::binary);
             CsvExporter::Write(large, out);
           }),
           "goal >= 1,000,000 rows/s");
  if (runs("spreadsheet")) {
    sheet = Measure([&] { SpreadsheetExporter::WriteFile(large, folder + "/out.xlsx", ExportMeasurer()); });
    Report("spreadsheet", Large, *sheet, "goal >= 0.9 x libxlsxwriter alone");
  }
  if (runs("direct")) {
    direct = Measure([&] { DirectWorkbook(large, folder + "/direct.xlsx"); });
    Report("libxlsxwriter alone", Large, *direct, "");
  }
  if (runs("pdf")) {
    const ExportSnapshot small = MakeResult(PdfRows);
    Report("PDF", PdfRows, Measure([&] {
             std::ofstream out(folder + "/out.pdf", std::ios::binary);
             PdfExporter::Write(small, out, ExportMeasurer());
           }),
           "goal >= 5,000 rows/s");
  }
  if (sheet && direct)
    std::printf("spreadsheet speed / libxlsxwriter alone: %.2f by the clock, %.2f by processor time (goal: at least 0.90)\n",
                direct->Seconds / sheet->Seconds, direct->CpuSeconds / sheet->CpuSeconds);
  if (getloadavg(load, 1) != 1) load[0] = 0;
  std::printf("load average after: %.1f\n", load[0]);
  std::filesystem::remove_all(folder);
  return 0;
}

// A row of 100,000 columns from the model to the shown screen: the grid
// screen loads a one-row result table, measures its columns and lays out
// the row and its header; then the driver takes the scene (the render a
// script or test reads). Both grow with the columns near the screen, not
// with the row's width. The row's columns are also scrolled through.
#include <string>

#include <benchmark/benchmark.h>

#include "platform/NavigationController.h"
#include "platform/Window.h"
#include "records/ResultTable.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/screens/GridScreenController.h"
#include "shell/grid/GridView.h"
#include "support/ShellTestApp.h"

namespace {

using namespace QuarnLib;

std::shared_ptr<ResultTable> WideTable(int columns) {
  auto table = std::make_shared<ResultTable>();
  ResultRow row;
  for (int c = 0; c < columns; ++c) {
    ResultColumn column;
    column.Name = "column" + std::to_string(c);
    column.Caption = column.Name;
    column.Index = c;
    column.Width = 6 + c % 10;
    column.SourceType = ShownSourceType;
    table->Columns.push_back(std::move(column));
    row.Cells.emplace_back(c, c % 2 ? Platform::Value(c) : Platform::Value("text " + std::to_string(c)));
  }
  table->Rows.push_back(std::move(row));
  return table;
}

// The app launched on a phone with the root list showing the wide table as
// rows; the fixture's set-up and tear-down, outside a test.
class WideRowScreen : public QuarnTest::ShellDriverTest {
 public:
  explicit WideRowScreen(int columns) {
    SetUp();
    QuarnTest::RegisterShellTestTypes({TypeNames::BridgeListModel});
    QuarnTest::TestLists()[TypeNames::BridgeListModel].Table = WideTable(columns);
    LaunchApp();
    Show(true);
  }
  ~WideRowScreen() override { TearDown(); }
  void TestBody() override {}

  // Loads the model again into a new grid (toggling tiles to rows first).
  void Show(bool toggle = false) {
    auto screen = Top();
    Driver().Run([&] { screen->RefreshGrid(toggle, true); });
  }
  std::string Text() { return Render(); }
  void ScrollTo(double x) {
    auto grid = Top()->GetGridView();
    Driver().Run([&] { grid->SetContentOffset({x, 0}); });
  }
  double RowWidth() { return Top()->GetGridView()->ContentSize().Width; }

 private:
  std::shared_ptr<GridScreenController> Top() {
    auto window = QuarnLibApplication::Current()->Window();
    auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(window->RootViewController());
    return std::dynamic_pointer_cast<GridScreenController>(navigation->TopViewController());
  }
};

void ShowWideRow(benchmark::State& state) {
  WideRowScreen screen(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    screen.Show();
    benchmark::DoNotOptimize(screen.Text().size());
  }
  state.counters["columns"] = static_cast<double>(state.range(0));
}
BENCHMARK(ShowWideRow)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);

void SnapshotWideRow(benchmark::State& state) {
  WideRowScreen screen(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(screen.Text().size());
}
BENCHMARK(SnapshotWideRow)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Ten sideways scrolls across the row, each followed by the scene.
void ScrollWideRow(benchmark::State& state) {
  WideRowScreen screen(static_cast<int>(state.range(0)));
  double width = screen.RowWidth();
  for (auto _ : state)
    for (int step = 1; step <= 10; ++step) {
      screen.ScrollTo(width * step / 11);
      benchmark::DoNotOptimize(screen.Text().size());
    }
}
BENCHMARK(ScrollWideRow)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

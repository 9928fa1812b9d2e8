// Memory on the road a grid's rows take through the app: the executor asks
// the loopback test bridge in the background, the answer is read there, and
// the list's items are made on the main thread from the answer's first
// table, used where it stands (as a node list or a table's page does). Each
// case runs in a child process of its own (the bridge serves from the
// parent, so its copy of the text is not the child's): the peak resident
// memory the road added per byte of answer, the peak over page moves (each
// releasing the page shown before asking for the next), and what is left
// once the rows are left (the grid closed).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "AnswerTexts.h"
#include "ChildRun.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/lib/TestOperations.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/ExecutionSteps.h"
#include "model/protocol/RequestExecutor.h"
#include "model/store/BridgeProfile.h"
#include "platform/Loop.h"
#include "platform/SystemMemory.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"

using namespace QuarnLib;

namespace {

// What a list model holds of a shown page: the answer and the items.
struct ShownPage {
  std::shared_ptr<BridgeQueryResponse> Answer;
  std::vector<std::shared_ptr<Platform::Object>> Items;
};

// One page through the road: asked in the background, read there, its items
// made on the main thread when the answer comes back.
ShownPage AskPage() {
  ShownPage page;
  auto command = BridgeCommand::CreateQueryCommand(QuarnTest::TestOperations::DataType, "Rows", {}, Platform::Value::object(), false);
  command->Completed = [&page](const ExecutionResult& result) {
    if (!result.QueryAnswer || !result.QueryAnswer->Success) return;
    auto& table = ExecutionSteps::RequireTable(*result.QueryAnswer);
    page.Answer = result.QueryAnswer;
    page.Items = ResultRowItem::ItemsOf(table.Rows);
  };
  RequestExecutor::Execute(command);
  Platform::Loop::Main().RunUntilIdle();
  if (!page.Answer) throw std::runtime_error("no page");
  return page;
}

// Lets the page go as a list model does with many rows.
void Leave(ShownPage& page) {
  page = ShownPage{};
  Platform::ReturnFreedMemory();
}

struct RoadFigures {
  double AnswerMegabytes = 0;
  double PeakPerAnswer = 0;
  double MovesPeakPerAnswer = 0;
  double LeftMegabytes = 0;
};

double Megabytes(long kb) { return static_cast<double>(kb) * 1024.0 / 1e6; }

// The road for `text`, with `moves` page moves after the first page.
RoadFigures MeasureRoad(const std::string& text, int moves) {
  Platform::BridgeOperationRegistry operations;
  QuarnTest::TestOperations test;
  test.RegisterBridgePeer(operations);
  // Answered from this process: a small page, and the measured one.
  QuarnTest::TestBridge smallBridge(operations), bridge(operations);
  smallBridge.AnswerRaw(200, QuarnBench::AnswerOfSize(64 * 1000));
  bridge.AnswerRaw(200, text);
  return QuarnBench::InChild<RoadFigures>([&] {
    Platform::UseSystemPagesForLargeBlocks();
    RequestExecutor::TimeoutSeconds = 600;
    // The road's code, libraries and threads are in memory before: a small
    // page first.
    RequestExecutor::ConfigureEndpoints(smallBridge.Profile(600));
    auto warm = AskPage();
    Leave(warm);
    RequestExecutor::ConfigureEndpoints(bridge.Profile(600));
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = QuarnBench::StatusKb("VmRSS:");
    RoadFigures figures;
    figures.AnswerMegabytes = static_cast<double>(text.size()) / 1e6;
    auto page = AskPage();
    figures.PeakPerAnswer = Megabytes(QuarnBench::StatusKb("VmHWM:") - before) / figures.AnswerMegabytes;
    for (int move = 0; move < moves; ++move) {
      Leave(page);
      page = AskPage();
    }
    figures.MovesPeakPerAnswer = Megabytes(QuarnBench::StatusKb("VmHWM:") - before) / figures.AnswerMegabytes;
    Leave(page);
    figures.LeftMegabytes = Megabytes(QuarnBench::StatusKb("VmRSS:") - before);
    return figures;
  });
}

void Report(const char* name, const std::string& text, int moves) {
  const auto figures = MeasureRoad(text, moves);
  std::printf("%-28s %7.1f MB answer: peak +%.2f x (goal <= 3), over %d page moves +%.2f x (goal <= 3), "
              "left after leaving %+.1f MB\n",
              name, figures.AnswerMegabytes, figures.PeakPerAnswer, moves, figures.MovesPeakPerAnswer,
              figures.LeftMegabytes);
}

}  // namespace

int main(int argc, char** argv) {
  const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) < 0) load[0] = -1;
  for (double megabytes : {20.0, 100.0, 250.0}) {
    const auto bytes = static_cast<std::size_t>(megabytes * scale * 1e6);
    Report("rows of 8 columns", QuarnBench::AnswerOfSize(bytes), megabytes > 200 ? 1 : 4);
  }
  Report("one row of 100,000 columns", QuarnBench::GeneratedAnswerText(1, 100000), 4);
  Report("50 rows of 100,000 columns", QuarnBench::GeneratedAnswerText(50, 100000), 1);
  std::printf("load average %.1f\n", load[0]);
  return 0;
}

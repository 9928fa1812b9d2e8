// The executor's round trip against the loopback test bridge beside a bare
// libcurl POST of the same body with a reused handle, the parsing of a
// 10,000-row, 8-column query answer into result tables, and the speed and
// peak memory of receiving and reading answers of 3 MB and 100 MB, each in a
// child process of its own.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <memory>
#include <vector>

#include "AnswerTexts.h"
#include "ChildRun.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/lib/TestOperations.h"
#include "model/protocol/AnswerReader.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeMessage.h"
#include "model/store/BridgeProfile.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/ExecutionSteps.h"
#include "model/protocol/RequestExecutor.h"
#include "records/bridge/DataQueryRequest.h"
#include "records/bridge/QueryResponse.h"
#include "platform/BridgeOperationRegistry.h"

using namespace QuarnLib;
using Clock = std::chrono::steady_clock;

namespace {

using QuarnBench::AnswerOfSize;
using QuarnBench::LargeAnswerText;
using QuarnBench::Received;

struct Peer {
  Platform::BridgeOperationRegistry Operations;
  QuarnTest::TestOperations Test;
  std::unique_ptr<QuarnTest::TestBridge> Bridge;
  Peer() {
    Test.RegisterBridgePeer(Operations);
    Bridge = std::make_unique<QuarnTest::TestBridge>(Operations);
  }
};

// Stopped in main, before the thread's HTTP handle is gone.
std::unique_ptr<Peer> peerSlot;

Peer& SharedPeer() {
  if (!peerSlot) peerSlot = std::make_unique<Peer>();
  return *peerSlot;
}

std::shared_ptr<BridgeCommand> ScalarCommand() {
  return BridgeCommand::CreateInvokeCommand(QuarnTest::TestOperations::DataType, "Scalar", {}, true);
}

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// A bare libcurl POST of the executor's body to the same endpoint, on one
// handle set up once.
class BarePost {
 public:
  explicit BarePost(int port) {
    BridgeMessage message;
    auto command = ScalarCommand();
    message.TypeName = command->TypeName;
    message.MethodName = command->MethodName;
    message.Parameters = command->Parameters;
    body_ = Platform::ToJsonText(message);
    url_ = fmt::format("http://127.0.0.1:{}{}", port, BridgeProtocol::InvokePath);
    headers_ = curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8");
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_ = curl_easy_init();
    curl_easy_setopt(curl_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body_.c_str());
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_.size()));
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(curl_, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &Discard);
  }
  ~BarePost() {
    curl_easy_cleanup(curl_);
    curl_slist_free_all(headers_);
  }
  bool Run() { return curl_easy_perform(curl_) == CURLE_OK; }

 private:
  std::string body_, url_;
  curl_slist* headers_ = nullptr;
  CURL* curl_ = nullptr;
};

double Micros(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Median round trips of the last run, in microseconds.
double executorMedian = 0, bareMedian = 0;

double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}

// One iteration = one synchronous invoke through RequestExecutor and one
// bare POST, alternating, so that both meet the same machine load.
void BM_InvokeRoundTrips(benchmark::State& state) {
  auto& peer = SharedPeer();
  RequestExecutor::ConfigureEndpoints(peer.Bridge->Profile());
  RequestExecutor::TimeoutSeconds = 10;
  BarePost bare(peer.Bridge->Port());
  std::vector<double> executor, plain;
  for (auto _ : state) {
    auto start = Clock::now();
    auto result = RequestExecutor::Execute(ScalarCommand());
    executor.push_back(Micros(start));
    if (!result->InvokeAnswer || !result->InvokeAnswer->Success) state.SkipWithError("the invoke failed");
    start = Clock::now();
    if (!bare.Run()) state.SkipWithError("the bare POST failed");
    plain.push_back(Micros(start));
  }
  executorMedian = Median(executor);
  bareMedian = Median(plain);
  state.counters["executor_p50_us"] = executorMedian;
  state.counters["bare_p50_us"] = bareMedian;
  state.counters["ratio"] = bareMedian > 0 ? executorMedian / bareMedian : 0;
}

void BM_ParseQueryAnswer(benchmark::State& state) {
  static const std::string text = LargeAnswerText();
  for (auto _ : state) {
    state.PauseTiming();
    auto received = Received(text);
    state.ResumeTiming();
    auto answer = ExecutionSteps::ParseAnswer(CommandMode::Query, std::move(received));
    benchmark::DoNotOptimize(answer);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["answer_MB"] = static_cast<double>(text.size()) / 1e6;
}

struct ReadFigures {
  double MegabytesPerSecond = 0;
  double PeakPerMegabyte = 0;
};

// Receives and reads an answer of about `bytes` in a child process of its
// own, so that the peak resident memory it adds is its own. The child first
// reads a small answer, as the app has before a large one comes: the reading
// code's own pages are then in memory and not counted as the answer's.
ReadFigures MeasureRead(std::size_t bytes) {
  const std::string text = AnswerOfSize(bytes);
  const std::string small = AnswerOfSize(64 * 1000);
  return QuarnBench::InChild<ReadFigures>([&] {
    ExecutionSteps::ParseAnswer(CommandMode::Query, Received(small));
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = QuarnBench::StatusKb("VmRSS:");
    const auto start = Clock::now();
    auto answer = ExecutionSteps::ParseAnswer(CommandMode::Query, Received(text));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double megabytes = static_cast<double>(text.size()) / 1e6;
    if (!answer.Query || answer.Query->Tables.empty()) throw std::runtime_error("no tables");
    return ReadFigures{megabytes / seconds, (QuarnBench::StatusKb("VmHWM:") - before) * 1024.0 / 1e6 / megabytes};
  });
}

void ReportReads() {
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) < 0) load[0] = -1;
  for (std::size_t megabytes : {3, 100}) {
    auto figures = MeasureRead(megabytes * 1000 * 1000);
    // The speed goal is the parse row's; this speed also holds copying the
    // received text and the first touch of every page the read takes.
    std::printf("answer received and read in a fresh child, %3zu MB: %7.1f MB/s, peak +%.2f x the answer (goal <= 3), "
                "load %.1f\n",
                megabytes, figures.MegabytesPerSecond, figures.PeakPerMegabyte, load[0]);
  }
}

BENCHMARK(BM_InvokeRoundTrips)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_ParseQueryAnswer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  ReportReads();
  if (executorMedian > 0 && bareMedian > 0)
    std::printf("invoke round trip p50: executor %.1f us, bare libcurl %.1f us, executor / bare = %.2f\n",
                executorMedian, bareMedian, executorMedian / bareMedian);
  std::fflush(stdout);
  peerSlot.reset();
  benchmark::Shutdown();
  return 0;
}

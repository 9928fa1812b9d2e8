// The executor's round trip against the loopback test bridge beside a bare
// libcurl POST of the same body with a reused handle, and the parsing of a
// 10,000-row, 8-column query answer into result tables.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bridge/lib/TestBridge.h"
#include "bridge/lib/TestOperations.h"
#include "model/BridgeCommand.h"
#include "model/BridgeDispatcher.h"
#include "model/BridgeMessage.h"
#include "model/BridgeProfile.h"
#include "model/BridgeProtocol.h"
#include "model/BridgeResponse.h"
#include "model/ExecutionResult.h"
#include "model/ExecutionSteps.h"
#include "model/RequestExecutor.h"
#include "model/bridge/DataQueryRequest.h"
#include "model/bridge/QueryResponse.h"
#include "platform/BridgeOperationRegistry.h"

using namespace QuarnLib;
using Clock = std::chrono::steady_clock;

namespace {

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

// Median round trip of each benchmark, in microseconds.
double executorMedian = 0, bareMedian = 0;

double Median(std::vector<double>& samples) {
  if (samples.empty()) return 0;
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}

void BM_ExecutorInvoke(benchmark::State& state) {
  auto& peer = SharedPeer();
  RequestExecutor::ConfigureEndpoints(peer.Bridge->Profile());
  RequestExecutor::TimeoutSeconds = 10;
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = Clock::now();
    auto result = RequestExecutor::Execute(ScalarCommand());
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (!result->InvokeAnswer || !result->InvokeAnswer->Success) state.SkipWithError("the invoke failed");
  }
  executorMedian = Median(samples);
  state.counters["p50_us"] = executorMedian;
}

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

void BM_BareCurlPost(benchmark::State& state) {
  auto& peer = SharedPeer();
  BridgeMessage message;
  auto command = ScalarCommand();
  message.TypeName = command->TypeName;
  message.MethodName = command->MethodName;
  message.Parameters = command->Parameters;
  std::string body = Platform::ToJsonText(message);
  std::string url = "http://127.0.0.1:" + std::to_string(peer.Bridge->Port()) + std::string(BridgeProtocol::InvokePath);

  CURL* curl = curl_easy_init();
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8");
  headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = Clock::now();
    if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("the POST failed");
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  bareMedian = Median(samples);
  state.counters["p50_us"] = bareMedian;
}

// The answer text of a query over 10,000 rows of 8 columns, all in one page.
std::string LargeAnswerText() {
  Platform::BridgeOperationRegistry operations;
  QuarnTest::TestOperations test;
  test.Register(operations);
  Bridge::DataQueryRequest request;
  request.TypeName = QuarnTest::TestOperations::DataType;
  request.MethodName = "Rows";
  request.Parameters = std::vector<Platform::Value>{10000, 8};
  request.PageSize = -1;
  auto answer = BridgeDispatcher::Query(request, operations);
  if (!answer.Success) std::fprintf(stderr, "the large query failed: %s\n", answer.Message.value_or("").c_str());
  return Platform::ToJsonText(answer);
}

void BM_ParseQueryAnswer(benchmark::State& state) {
  static const std::string text = LargeAnswerText();
  for (auto _ : state) {
    auto answer = ExecutionSteps::ParseAnswer(CommandMode::Query, text);
    benchmark::DoNotOptimize(answer);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["answer_MB"] = static_cast<double>(text.size()) / 1e6;
}

BENCHMARK(BM_ExecutorInvoke)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_BareCurlPost)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_ParseQueryAnswer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (executorMedian > 0 && bareMedian > 0)
    std::printf("invoke round trip p50: executor %.1f us, bare libcurl %.1f us, executor / bare = %.2f\n",
                executorMedian, bareMedian, executorMedian / bareMedian);
  std::fflush(stdout);
  peerSlot.reset();
  benchmark::Shutdown();
  return 0;
}

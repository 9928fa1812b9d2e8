// A table's page through the app's road against the loopback test bridge
// with a 100,000-row PostgreSQL table: from the page request to the rows the
// grid lays out (the query command, the bridge's answer, its parsing, and
// the rows the table-data model keeps), for page 1 (the query runs) and for
// a later page (cut from the bridge's cached answer by its Id), beside the
// same page read directly through libpq on one open connection.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridge/lib/TestBridge.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/PostgreSqlProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "model/records/ResultTable.h"
#include "model/records/TablePage.h"
#include "model/store/BridgeProfile.h"
#include "model/store/ConnectionProfile.h"
#include "platform/Record.h"
#include "platform/ValueConvert.h"
#include "support/PostgreSqlSample.h"
#include "toolkit/TextHelpers.h"

using namespace QuarnLib;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int Rows = 100000;
constexpr int PageSize = 50;
constexpr int LaterPage = 1000;

struct Road {
  std::unique_ptr<QuarnTest::PostgreSqlSampleServer> Server;
  std::unique_ptr<QuarnTest::PostgreSqlPeer> Peer;
  std::unique_ptr<QuarnTest::TestBridge> Bridge;
  PGconn* Direct = nullptr;
  std::string AnswerId;
  std::optional<std::string> TableName;

  Road() {
    Server = std::make_unique<QuarnTest::PostgreSqlSampleServer>();
    Server->ExecuteIn(QuarnTest::PostgreSqlSampleServer::Database,
                      "CREATE TABLE sales.big (id integer PRIMARY KEY, name text NOT NULL, \"Amount\" numeric(12,2), "
                      "placed date); INSERT INTO sales.big SELECT n, 'name ' || n, n * 0.25, DATE '2024-01-01' + "
                      "(n % 365) FROM generate_series(1, " + std::to_string(Rows) + ") AS n; "
                      "GRANT SELECT ON sales.big TO " + QuarnTest::PostgreSqlSampleServer::Role);
    Peer = std::make_unique<QuarnTest::PostgreSqlPeer>();
    Bridge = std::make_unique<QuarnTest::TestBridge>(Peer->Operations());
    RequestExecutor::ConfigureEndpoints(Bridge->Profile());
    RequestExecutor::TimeoutSeconds = 60;
    auto login = BridgeCommand::CreateInvokeCommand(
        std::string(BridgeProtocol::BridgeSessionType), std::string(BridgeProtocol::LoginMethod),
        {QuarnTest::PostgreSqlPeer::BridgeUser,
         Toolkit::TextHelpers::ToBase64Text(QuarnTest::PostgreSqlPeer::BridgePassword)},
        true);
    RequestExecutor::LoginToken = Platform::ToText(RequestExecutor::Execute(login)->InvokeAnswer->Data->front());
    ConnectionProfile profile;
    profile.Host = "127.0.0.1";
    profile.Port = Server->Port();
    profile.UserName = QuarnTest::PostgreSqlSampleServer::Role;
    profile.Database = QuarnTest::PostgreSqlSampleServer::Database;
    profile.Password = Toolkit::TextHelpers::ToBase64Text(QuarnTest::PostgreSqlSampleServer::Password);
    auto connect = BridgeCommand::BuildPostgreSqlConnectCommand(std::string(BridgeProtocol::PostgreSqlConnectionType),
                                                                std::string(BridgeProtocol::ConnectMethod), profile);
    connect->Synchronous = true;
    RequestExecutor::ConnectionToken =
        Platform::ToText(RequestExecutor::Execute(connect)->InvokeAnswer->Data->front());
    const std::string port = std::to_string(Server->Port());
    const char* keywords[] = {"host", "port", "user", "dbname", nullptr};
    const char* values[] = {"127.0.0.1", port.c_str(), Server->User().c_str(),
                            QuarnTest::PostgreSqlSampleServer::Database, nullptr};
    Direct = PQconnectdbParams(keywords, values, 0);
  }
  ~Road() {
    if (Direct) PQfinish(Direct);
  }
};

std::unique_ptr<Road> roadSlot;

Road& SharedRoad() {
  if (!roadSlot) roadSlot = std::make_unique<Road>();
  return *roadSlot;
}

// The page request the table-data model sends, and the rows it keeps from
// the answer; the answer's Id is remembered for the later pages.
size_t RequestPage(Road& road, int page, bool cached) {
  Platform::Value options = Platform::Value::object();
  if (page > 1) {
    TablePage request;
    request.Name = road.TableName;
    request.PageNumber = page;
    request.PageSize = PageSize;
    options["PageRequests"] = Platform::Value::array({Platform::ToJson(request)});
  }
  options["PageSize"] = PageSize;
  if (cached) options["Id"] = road.AnswerId;
  auto command = BridgeCommand::CreateTokenQueryCommand(
      std::string(PostgreSqlProtocol::Types::Tables), "Rows",
      {QuarnTest::PostgreSqlSampleServer::Database, "big", "sales"}, options, true);
  auto result = RequestExecutor::Execute(command);
  if (!result || !result->QueryAnswer || !result->QueryAnswer->Success || result->QueryAnswer->Tables.empty())
    return 0;
  if (result->QueryAnswer->Id) road.AnswerId = *result->QueryAnswer->Id;
  road.TableName = result->QueryAnswer->Tables.front().Name;
  auto table = std::make_shared<ResultTable>(result->QueryAnswer->Tables.front());
  std::vector<std::shared_ptr<ResultRow>> rows;
  for (const auto& row : table->Rows) rows.push_back(std::make_shared<ResultRow>(row));
  return rows.size();
}

// The same page through libpq, its values parsed into rows of texts.
size_t DirectPage(Road& road, int page) {
  const std::string sql = "SELECT id, name, \"Amount\", placed FROM sales.big ORDER BY id LIMIT " +
                          std::to_string(PageSize) + " OFFSET " + std::to_string((page - 1) * PageSize);
  PGresult* result = PQexec(road.Direct, sql.c_str());
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < PQntuples(result); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < PQnfields(result); ++c) row.emplace_back(PQgetvalue(result, r, c), PQgetlength(result, r, c));
    rows.push_back(std::move(row));
  }
  PQclear(result);
  return rows.size();
}

double Millis(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}

double firstMedian = 0, cachedMedian = 0, directMedian = 0;

// Page 1 with the query run each time.
void BM_FirstPage(benchmark::State& state) {
  auto& road = SharedRoad();
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = Clock::now();
    if (RequestPage(road, 1, false) != PageSize) state.SkipWithError("page 1 failed");
    samples.push_back(Millis(start));
  }
  firstMedian = Median(samples);
  state.counters["p50_ms"] = firstMedian;
}

// A later page from the cached answer, beside the direct libpq page, in turns.
void BM_LaterPage(benchmark::State& state) {
  auto& road = SharedRoad();
  RequestPage(road, 1, false);
  std::vector<double> cached, direct;
  for (auto _ : state) {
    auto start = Clock::now();
    if (RequestPage(road, LaterPage, true) != PageSize) state.SkipWithError("the cached page failed");
    cached.push_back(Millis(start));
    start = Clock::now();
    if (DirectPage(road, LaterPage) != PageSize) state.SkipWithError("the direct page failed");
    direct.push_back(Millis(start));
  }
  cachedMedian = Median(cached);
  directMedian = Median(direct);
  state.counters["cached_p50_ms"] = cachedMedian;
  state.counters["libpq_p50_ms"] = directMedian;
  state.counters["ratio"] = directMedian > 0 ? cachedMedian / directMedian : 0;
}

BENCHMARK(BM_FirstPage)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LaterPage)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("table page p50: page 1 (query) %.2f ms, later page (cache) %.2f ms, libpq page %.2f ms, "
              "cache / libpq = %.2f\n",
              firstMedian, cachedMedian, directMedian, directMedian > 0 ? cachedMedian / directMedian : 0);
  std::fflush(stdout);
  roadSlot.reset();
  benchmark::Shutdown();
  return 0;
}

// A table's page through the app's road against the loopback test bridge,
// for a 100,000-row table on a throwaway PostgreSQL server and on a
// throwaway MariaDB server: from the page request to the texts the grid lays
// out (the query command, the bridge's answer, its parsing and the rows the
// table-data model keeps), for page 1 (the query runs) and for a later page
// (cut from the bridge's cached answer by its Id), in turns with the same
// page read directly through the kind's client library on one open
// connection. The cached and the direct page are first checked to agree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "table_data/MariaDbPageRoad.h"
#include "table_data/PostgreSqlPageRoad.h"

using namespace QuarnBench;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int LaterPage = 1000;

struct Kind {
  const char* Name;
  std::function<std::unique_ptr<PageRoad>()> Start;
};

const Kind Kinds[] = {
    {.Name = "PostgreSQL", .Start = [] { return std::unique_ptr<PageRoad>(PostgreSqlPageRoad::Start()); }},
    {.Name = "MariaDB", .Start = [] { return std::unique_ptr<PageRoad>(MariaDbPageRoad::Start()); }},
};

struct Spread {
  double P50 = 0, P90 = 0;
};

Spread SpreadOf(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  return {samples[samples.size() / 2], samples[samples.size() * 9 / 10]};
}

struct Figures {
  Spread First, Cached, Direct;
  double Load = 0;
};

std::map<std::string, std::unique_ptr<PageRoad>> roads;
std::map<std::string, Figures> figures;

PageRoad& RoadOf(const Kind& kind) {
  auto& road = roads[kind.Name];
  if (!road) {
    road = kind.Start();
    road->CheckSamePage(LaterPage);
  }
  return *road;
}

double Millis(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double LoadAverage() {
  double load[1] = {0};
  return getloadavg(load, 1) == 1 ? load[0] : 0;
}

// Page 1 with the query run each time.
void FirstPage(benchmark::State& state, const Kind& kind) {
  auto& road = RoadOf(kind);
  std::vector<double> samples;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (road.BridgePage(1, false).size() != PageRoad::PageSize) state.SkipWithError("page 1 failed");
    samples.push_back(Millis(start));
  }
  figures[kind.Name].First = SpreadOf(samples);
  state.counters["p50_ms"] = figures[kind.Name].First.P50;
}

// A later page from the cached answer and the direct page, in turns, so
// both meet the same machine load.
void LaterPages(benchmark::State& state, const Kind& kind) {
  auto& road = RoadOf(kind);
  road.BridgePage(1, false);
  std::vector<double> cached, direct;
  for (auto _ : state) {
    auto start = Clock::now();
    if (road.BridgePage(LaterPage, true).size() != PageRoad::PageSize) state.SkipWithError("the cached page failed");
    cached.push_back(Millis(start));
    start = Clock::now();
    if (road.DirectPage(LaterPage).size() != PageRoad::PageSize) state.SkipWithError("the direct page failed");
    direct.push_back(Millis(start));
  }
  auto& kindFigures = figures[kind.Name];
  kindFigures.Cached = SpreadOf(cached);
  kindFigures.Direct = SpreadOf(direct);
  kindFigures.Load = LoadAverage();
  state.counters["cached_p50_ms"] = kindFigures.Cached.P50;
  state.counters["direct_p50_ms"] = kindFigures.Direct.P50;
}

double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

void PrintFigures() {
  std::printf("\n%-10s %-8s %-22s %-22s %-22s %-15s %s\n", "kind", "page", "page 1 (query) p50/p90",
              "cached page p50/p90", "direct page p50/p90", "cached/direct", "load");
  for (const Kind& kind : Kinds) {
    if (!figures.count(kind.Name)) continue;
    const Figures& f = figures[kind.Name];
    std::printf("%-10s %-8d %8.2f / %8.2f ms  %8.3f / %8.3f ms  %8.3f / %8.3f ms  %5.2f / %5.2f  %5.1f\n", kind.Name,
                LaterPage, f.First.P50, f.First.P90, f.Cached.P50, f.Cached.P90, f.Direct.P50, f.Direct.P90,
                Ratio(f.Cached.P50, f.Direct.P50), Ratio(f.Cached.P90, f.Direct.P90), f.Load);
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  for (const Kind& kind : Kinds) {
    benchmark::RegisterBenchmark((std::string("FirstPage/") + kind.Name).c_str(), FirstPage, kind)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark((std::string("LaterPage/") + kind.Name).c_str(), LaterPages, kind)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3.0);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  PrintFigures();
  roads.clear();
  benchmark::Shutdown();
  return 0;
}

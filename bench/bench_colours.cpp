// Colour lookups: the nearest colour name scans every searched palette and
// parses each colour text afresh; hex text is read on every lookup.
#include <benchmark/benchmark.h>

#include "colours/ColorHelper.h"
#include "colours/NamedColorPalettes.h"

using namespace QuarnLib::ColorPicker;

static void NearestColorName(benchmark::State& state) {
  auto color = ColorHelper::FromHexString("4A7FB3");
  NamedColorPalettes::Palettes();
  for (auto _ : state) benchmark::DoNotOptimize(NamedColorPalettes::GetNearestColorName(*color));
}
BENCHMARK(NearestColorName);

static void FindNamedColor(benchmark::State& state) {
  NamedColorPalettes::Palettes();
  for (auto _ : state) benchmark::DoNotOptimize(NamedColorPalettes::FindNamedColor("SteelBlue3"));
}
BENCHMARK(FindNamedColor);

static void HexRoundTrip(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ColorHelper::ToHexString(*ColorHelper::FromHexString("#4A7FB3")));
}
BENCHMARK(HexRoundTrip);

BENCHMARK_MAIN();

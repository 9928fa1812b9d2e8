// The local store at start-up: Init on an existing file (open, schema check,
// settings row) and one settings save.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/store/AppSettings.h"
#include "model/store/LocalStore.h"

namespace {

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quarn-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable and holds the
    // real folder name afterwards.
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~BenchFolder() {
    // The error_code overload reports a failed removal instead of throwing, which matters in a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

QuarnLib::AppSettings Defaults() {
  QuarnLib::AppSettings defaults;
  defaults.BackgroundName = "Background";
  defaults.ThemeColorName = "Teal";
  defaults.PageSize = 50;
  defaults.ShowStatusBar = true;
  return defaults;
}

void BM_InitExistingFileAndLoadSettings(benchmark::State& state) {
  BenchFolder folder;
  auto defaults = Defaults();
  // This untimed call is the first on the empty folder, so the Init calls in the loop meet a file
  // that is already there.
  QuarnLib::LocalStore::Init(folder.Path(), defaults);
  for (auto _ : state) {
    // Init gets newly built defaults each time; building them is part of the measured time.
    auto copy = Defaults();
    auto settings = QuarnLib::LocalStore::Init(folder.Path(), copy);
    benchmark::DoNotOptimize(settings);
  }
}
BENCHMARK(BM_InitExistingFileAndLoadSettings)->Unit(benchmark::kMicrosecond);

void BM_UpdateSettings(benchmark::State& state) {
  BenchFolder folder;
  auto defaults = Defaults();
  auto settings = QuarnLib::LocalStore::Init(folder.Path(), defaults);
  for (auto _ : state) {
    // Switching between 50 and 51 makes each save carry a value that differs from the one before.
    settings->PageSize = settings->PageSize == 50 ? 51 : 50;
    QuarnLib::LocalStore::UpdateSettings(*settings);
  }
}
BENCHMARK(BM_UpdateSettings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

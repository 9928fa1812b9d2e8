// The driver of every fuzz target: runs the seed corpus, then mutated inputs
// for a number of runs or seconds. An escaping exception, a sanitizer report
// or an input that runs past the time limit saves the input to a file and
// fails the run.
//
//   fuzz_<target> [--runs N] [--seconds S] [--seed N] [--corpus DIR]
//                 [--max-len BYTES] [--timeout S] [INPUT-FILE...]
//
// With input files, each file runs once (to replay a saved failure). Without
// --runs or --seconds, 10,000 mutated inputs run.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "fuzz/FuzzMutator.h"
#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  uint64_t Runs = 0;
  double Seconds = 0;
  uint64_t Seed = 1;
  std::string Corpus = QUARN_FUZZ_CORPUS;
  std::size_t MaxLength = 4096;
  unsigned Timeout = 10;
  std::vector<std::string> Files;
};

// The input being run, for the handlers that save it when the process dies.
const std::string* current = nullptr;
const char* failureFile = "fuzz-" QUARN_FUZZ_NAME "-failure.bin";

// Async-signal-safe: only open, write and close.
void SaveCurrent() {
  if (!current) return;
  const int fd = open(failureFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < current->size()) {
    const ssize_t n = write(fd, current->data() + done, current->size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  close(fd);
  constexpr char note[] = "fuzz: the failing input is saved in " ;
  [[maybe_unused]] ssize_t ignored = write(2, note, sizeof note - 1);
  ignored = write(2, failureFile, std::strlen(failureFile));
  ignored = write(2, "\n", 1);
}

void OnTimeout(int) {
  constexpr char note[] = "fuzz: an input ran past the time limit\n";
  [[maybe_unused]] ssize_t ignored = write(2, note, sizeof note - 1);
  SaveCurrent();
  _exit(1);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ReadCorpus(const std::string& folder) {
  std::vector<fs::path> paths;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());  // the same order on every machine
  std::vector<std::string> inputs;
  for (const auto& path : paths) inputs.push_back(ReadFile(path));
  return inputs;
}

[[noreturn]] void Usage(const char* message) {
  std::fprintf(stderr, "fuzz_%s: %s\nusage: fuzz_%s [--runs N] [--seconds S] [--seed N] [--corpus DIR] "
               "[--max-len BYTES] [--timeout S] [INPUT-FILE...]\n", QUARN_FUZZ_NAME, message, QUARN_FUZZ_NAME);
  std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      options.Files.push_back(arg);
      continue;
    }
    if (i + 1 >= argc) Usage(("a value is missing after " + arg).c_str());
    const char* value = argv[++i];
    char* end = nullptr;
    if (arg == "--corpus") {
      options.Corpus = value;
      continue;
    }
    const double number = std::strtod(value, &end);
    if (end == value || *end != '\0' || number < 0) Usage(("not a number: " + std::string(value)).c_str());
    if (arg == "--runs") options.Runs = static_cast<uint64_t>(number);
    else if (arg == "--seconds") options.Seconds = number;
    else if (arg == "--seed") options.Seed = static_cast<uint64_t>(number);
    else if (arg == "--max-len") options.MaxLength = static_cast<std::size_t>(number);
    else if (arg == "--timeout") options.Timeout = static_cast<unsigned>(number);
    else Usage(("unknown option " + arg).c_str());
  }
  if (options.Runs == 0 && options.Seconds == 0) options.Runs = 10'000;
  return options;
}

// Runs one input; false (with the input saved) when it failed.
bool RunOne(const std::string& input, unsigned timeout) {
  current = &input;
  alarm(timeout);
  try {
    FuzzOne(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fuzz: an exception escaped: %s\n", error.what());
    SaveCurrent();
    return false;
  } catch (...) {
    std::fprintf(stderr, "fuzz: an exception of an unknown type escaped\n");
    SaveCurrent();
    return false;
  }
  alarm(0);
  current = nullptr;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  std::signal(SIGALRM, OnTimeout);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(SaveCurrent);
#endif
  if (!options.Files.empty()) {
    for (const auto& file : options.Files) {
      if (!RunOne(ReadFile(file), options.Timeout)) return 1;
    }
    std::printf("fuzz_%s: %zu input(s) ran without failure\n", QUARN_FUZZ_NAME, options.Files.size());
    return 0;
  }
  const std::vector<std::string> corpus = ReadCorpus(options.Corpus);
  if (corpus.empty()) Usage(("no seed inputs in " + options.Corpus).c_str());
  for (const auto& seed : corpus) {
    if (!RunOne(seed, options.Timeout)) return 1;
  }
  QuarnFuzz::FuzzMutator mutator(options.Seed, FuzzDictionary(), options.MaxLength);
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  uint64_t runs = 0;
  while ((options.Runs == 0 || runs < options.Runs) && (options.Seconds == 0 || elapsed() < options.Seconds)) {
    const std::string input = mutator.Next(corpus);
    if (!RunOne(input, options.Timeout)) {
      std::fprintf(stderr, "fuzz: input %llu of seed %llu failed; replay: %s %s\n",
                   static_cast<unsigned long long>(runs + 1), static_cast<unsigned long long>(options.Seed), argv[0],
                   failureFile);
      return 1;
    }
    ++runs;
  }
  std::printf("fuzz_%s: %zu seeds and %llu mutated inputs in %.1f s (seed %llu), no failure\n", QUARN_FUZZ_NAME,
              corpus.size(), static_cast<unsigned long long>(runs), elapsed(),
              static_cast<unsigned long long>(options.Seed));
  return 0;
}

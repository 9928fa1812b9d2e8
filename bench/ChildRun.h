// Runs one measurement in a child process of its own, so that the peak
// resident memory it reports is its own, and hands its figures back.
#pragma once

#include <cstdio>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace QuarnBench {

// A field of /proc/self/status in kB ("VmRSS:" now, "VmHWM:" the peak).
inline long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return 0;
}

// `work()` runs in a forked child and answers a record of plain figures;
// a child that fails or throws is a runtime_error here. The child first gives
// back the free memory it inherited, so that what it allocates shows in its
// resident memory instead of reusing pages already counted, and starts its
// peak afresh (a child inherits its parent's).
template <class Figures, class Work>
Figures InChild(Work&& work) {
  static_assert(std::is_trivially_copyable_v<Figures>);
  int channel[2];
  if (pipe(channel) != 0) throw std::runtime_error("pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    try {
      Figures figures = work();
      if (write(channel[1], &figures, sizeof figures) != sizeof figures) _exit(1);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "measured child: %s\n", error.what());
      _exit(1);
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  close(channel[1]);
  Figures figures{};
  const bool read = ::read(channel[0], &figures, sizeof figures) == sizeof figures;
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!read || status != 0) throw std::runtime_error("the measured child failed");
  return figures;
}

}  // namespace QuarnBench

#include <cstdio>
#include <cstring>

// The application on the platform layer. Until the shell exists it only
// answers --help.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::puts("usage: quarn [--data DIR] [--device phone|pad] [--script FILE] [--virtual-clock]");
      return 0;
    }
  }
  std::puts("quarn: the application shell is not built yet");
  return 0;
}

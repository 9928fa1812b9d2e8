// The standalone test bridge as a separate process, as a person starts it,
// running until the object goes; and the fill-in of the ${NAME} fields of
// the e2e scripts.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace QuarnTest {

class BridgeProcess {
 public:
  // `program` is the test bridge's executable; with `files` it serves that
  // folder to the remote file browser.
  BridgeProcess(const char* program, int port, const std::string& user, const std::string& password,
                const std::string& files = "");
  ~BridgeProcess();
  BridgeProcess(const BridgeProcess&) = delete;
  BridgeProcess& operator=(const BridgeProcess&) = delete;

  // The first line it printed (that it listens, or why not).
  const std::string& FirstLine() const { return firstLine_; }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  std::string firstLine_;
};

// Every occurrence of `name` in `text` replaced by `value`.
std::string Substitute(std::string text, const std::string& name, const std::string& value);

}  // namespace QuarnTest

// The standalone test bridge program, started as a person would and
// stopped when the object goes.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace QuarnTest {

class BridgeProcess {
 public:
  // The program with --user, --password and --port, then `more` arguments.
  BridgeProcess(const std::string& program, int port, const std::string& user, const std::string& password,
                const std::vector<std::string>& more = {});
  ~BridgeProcess();
  BridgeProcess(const BridgeProcess&) = delete;
  BridgeProcess& operator=(const BridgeProcess&) = delete;
  // The program's first line ("... listening on 127.0.0.1:PORT ...").
  const std::string& FirstLine() const { return firstLine_; }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  std::string firstLine_;
};

}  // namespace QuarnTest

#include "support/BridgeProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace QuarnTest {

BridgeProcess::BridgeProcess(const std::string& program, int port, const std::string& user,
                             const std::string& password, const std::vector<std::string>& more) {
  int out[2];
  if (pipe(out) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> words = {program, "--user", user, "--password", password, "--port", std::to_string(port)};
  words.insert(words.end(), more.begin(), more.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  // The first line says that it listens.
  output_ = fdopen(out[0], "r");
  char line[256] = {};
  if (output_ && fgets(line, sizeof line, output_)) firstLine_ = line;
}

BridgeProcess::~BridgeProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (output_) fclose(output_);
}

}  // namespace QuarnTest

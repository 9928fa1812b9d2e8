/*
 * Starts a program with its standard output tied to a pipe and waits in the constructor for its
 * first line, so the caller goes on only once the child has spoken or closed its output. The
 * destructor ends the child and reaps it.
 */
#include "BridgeProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char** environ;

namespace QuarnTest {

BridgeProcess::BridgeProcess(const char* program, int port, const std::string& user, const std::string& password,
                             const std::string& files) {
  int out[2];
  if (pipe(out) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string portText = std::to_string(port);
  std::array<const char*, 10> argv = {program,           "--user", user.c_str(),  "--password", password.c_str(),
                                      "--port",          portText.c_str(), nullptr, nullptr, nullptr};
  // Slots 7 to 9 start as null, so without files the list ends after the port; with files, slot 9
  // still ends it.
  if (!files.empty()) {
    argv[7] = "--files";
    argv[8] = files.c_str();
  }
  posix_spawn(&pid_, program, &actions, nullptr, const_cast<char* const*>(argv.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or fgets would never see end of file from a child that
  // exits silently.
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

std::string Substitute(std::string text, const std::string& name, const std::string& value) {
  // The search resumes behind the inserted value, so a value that contains the name is not
  // expanded again: A to AA turns "A-A" into "AA-AA".
  for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
    text.replace(at, name.size(), value);
  return text;
}

}  // namespace QuarnTest

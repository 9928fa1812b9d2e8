/*
 * Launches child programs with posix_spawn and reaps them with waitpid. Run and Start both go
 * through Spawn; Run then blocks in WaitStatus and turns an unsuccessful end into an exception
 * with the log's tail, while Start returns the process id at once. A started process stays a
 * zombie after its end until HasEnded or Wait collects its status.
 */
#include "servers/ServerProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace QuarnTest {

namespace {

std::string Joined(const std::vector<std::string>& command) {
  std::string text;
  for (const auto& part : command) text += (text.empty() ? "" : " ") + part;
  return text;
}

pid_t Spawn(const std::vector<std::string>& command, const std::string& log, const std::string& input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // The actions run in the order they were added, so standard output already is the log when
  // standard error is duplicated from it.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv;
  for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns its error number and does not search PATH, so the command's first part
  // must be a path to the program.
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("Could not start " + Joined(command));
  return pid;
}

// Gives the raw wait status, or -1 for a child that still runs, which only WNOHANG can report. A
// signal that interrupts waitpid just repeats the call.
int WaitStatus(pid_t pid, int options) {
  int status = 0;
  pid_t done;
  do {
    done = waitpid(pid, &status, options);
  } while (done < 0 && errno == EINTR);
  if (done == 0) return -1;  // still running
  return status;
}

}  // namespace

void ServerProcess::Run(const std::vector<std::string>& command, const std::string& log, const std::string& input) {
  const int status = WaitStatus(Spawn(command, log, input), 0);
  // A child killed by a signal has no exit code, so WIFEXITED is asked first.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("The test server set-up failed: " + Joined(command) + "\n" + Tail(log));
}

pid_t ServerProcess::Start(const std::vector<std::string>& command, const std::string& log) {
  return Spawn(command, log, "/dev/null");
}

bool ServerProcess::HasEnded(pid_t pid) { return WaitStatus(pid, WNOHANG) != -1; }

void ServerProcess::Wait(pid_t pid) { WaitStatus(pid, 0); }

int ServerProcess::FreeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("No socket for finding a free port");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The address leaves the port at 0, so bind lets the kernel choose a free one and getsockname
  // reads it back.
  const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  close(fd);
  if (!bound) throw std::runtime_error("No free loopback port for the test server");
  return ntohs(address.sin_port);
}

std::string ServerProcess::Tail(const std::string& log) {
  std::ifstream in(log);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::ostringstream text;
  // With 25 lines this starts at index 5; with 12 it starts at 0, as the unsigned subtraction
  // would wrap round.
  const size_t first = lines.size() > 20 ? lines.size() - 20 : 0;
  for (size_t i = first; i < lines.size(); ++i) text << lines[i] << "\n";
  return text.str();
}

}  // namespace QuarnTest

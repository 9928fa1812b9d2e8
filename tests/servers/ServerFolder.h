// The folder of one throwaway server (data, socket, logs) under /tmp,
// owned by the server's account, removed with everything in it at the end.
// /tmp rather than TMPDIR: the server's user must reach it, and a socket
// path must stay short.
#pragma once

#include <string>

namespace QuarnTest {

class ServerAccount;

class ServerFolder {
 public:
  ServerFolder(const std::string& prefix, const ServerAccount& account);
  ~ServerFolder();
  ServerFolder(const ServerFolder&) = delete;
  ServerFolder& operator=(const ServerFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace QuarnTest

#include "servers/MariaDbServer.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mysql.h>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "servers/ServerProcess.h"
#include "servers/ServerPrograms.h"

namespace QuarnTest {

struct MariaDbServer::Client {
  MYSQL* Connection = mysql_init(nullptr);
  ~Client() { mysql_close(Connection); }
};

namespace {

constexpr const char* Package = "mariadb-server";
// The server package's scripts of the system tables (grants and users),
// the part of mariadb-install-db's work the tests need: without its help
// tables and sys schema the set-up takes a third of the time.
const std::vector<std::string> SystemTableScripts = {"/usr/share/mysql/mysql_system_tables.sql",
                                                     "/usr/share/mysql/mysql_system_tables_data.sql"};
constexpr int StartTries = 3;
constexpr int BootstrapTries = 2;
constexpr auto ReadyTimeout = std::chrono::seconds(60);

// Small and without durability: the data lives only as long as the test.
// Native asynchronous I/O is off: many servers started at once by parallel
// tests can run out of the kernel's shared AIO contexts.
const std::vector<std::string> StorageOptions = {"--innodb-buffer-pool-size=16M", "--innodb-log-file-size=4M",
                                                 "--innodb-flush-log-at-trx-commit=0", "--skip-log-bin",
                                                 "--innodb-use-native-aio=0"};

// Each server keeps its temporary tables in its own folder, not the shared
// /tmp where the servers of parallel tests meet.
std::string TmpOption(const QuarnTest::ServerFolder& folder) { return "--tmpdir=" + (folder / "tmp"); }

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("The MariaDB script " + path + " is missing: " + ServerPrograms::InstallHint(Package));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ClientError(MYSQL* connection, const std::string& sql) {
  return "MariaDB: " + std::string(mysql_error(connection)) + " in: " + sql;
}

}  // namespace

MariaDbServer::MariaDbServer() : account_("mysql", Package), folder_("mariadb", account_) {
  const std::string server = ServerPrograms::Find("mariadbd", ServerPrograms::SystemFolders(), Package);
  try {
    for (int attempt = 1;; ++attempt) {
      try {
        Bootstrap(server);
        break;
      } catch (const std::exception&) {
        if (attempt == BootstrapTries) throw;
      }
    }
    for (int attempt = 1; !TryStart(server); ++attempt)
      if (attempt == StartTries)
        throw std::runtime_error("The test MariaDB server did not start:\n" + ServerProcess::Tail(folder_ / "server.log"));
  } catch (...) {
    Stop();
    throw;
  }
}

MariaDbServer::~MariaDbServer() { Stop(); }

void MariaDbServer::Bootstrap(const std::string& server) {
  std::string script = "CREATE DATABASE IF NOT EXISTS mysql;\nUSE mysql;\nSET @auth_root_socket=NULL;\n";
  for (const auto& path : SystemTableScripts) script += FileText(path) + "\n";
  script += "CREATE DATABASE quarn CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;\n";
  const std::string input = folder_ / "bootstrap.sql";
  // A failed try leaves half-made tables behind: every try starts empty.
  std::filesystem::remove_all(folder_ / "data");
  for (const char* name : {"data", "tmp"}) {
    std::filesystem::create_directory(folder_ / name);
    account_.Own(folder_ / name);
  }
  std::ofstream(input, std::ios::binary) << script;
  std::vector<std::string> command = {server, "--no-defaults", "--bootstrap", "--datadir=" + (folder_ / "data"),
                                      "--log-warnings=0", "--enforce-storage-engine=", "--max_allowed_packet=8M"};
  command.insert(command.end(), StorageOptions.begin(), StorageOptions.end());
  command.push_back(TmpOption(folder_));
  ServerProcess::Run(account_.Command(command), folder_ / "bootstrap.log", input);
}

// Starts the server on a new free port and waits until it takes a
// connection; false when it ended first (another process took the port).
bool MariaDbServer::TryStart(const std::string& server) {
  port_ = ServerProcess::FreeLoopbackPort();
  std::vector<std::string> command = {server,
                                      "--no-defaults",
                                      "--datadir=" + (folder_ / "data"),
                                      "--socket=" + SocketPath(),
                                      "--port=" + std::to_string(port_),
                                      "--bind-address=127.0.0.1",
                                      "--pid-file=" + (folder_ / "mariadbd.pid"),
                                      "--log-error=" + (folder_ / "server.log"),
                                      "--skip-name-resolve",
                                      "--character-set-server=utf8mb4",
                                      "--collation-server=utf8mb4_bin"};
  command.insert(command.end(), StorageOptions.begin(), StorageOptions.end());
  command.push_back(TmpOption(folder_));
  process_ = ServerProcess::Start(account_.Command(command), folder_ / "mariadbd.out");
  const auto deadline = std::chrono::steady_clock::now() + ReadyTimeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (ServerProcess::HasEnded(process_)) {
      process_ = 0;
      return false;
    }
    auto client = std::make_unique<Client>();
    mysql_options(client->Connection, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    if (mysql_real_connect(client->Connection, Host().c_str(), User().c_str(), "", Database().c_str(), port_, nullptr,
                           0)) {
      client_ = std::move(client);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  throw std::runtime_error("The test MariaDB server took no connection within a minute:\n" +
                           ServerProcess::Tail(folder_ / "server.log"));
}

void MariaDbServer::Stop() {
  client_.reset();
  if (process_ == 0) return;
  // The server itself, not runuser: its data is thrown away, so it need not
  // shut down cleanly.
  pid_t server = 0;
  std::ifstream(folder_ / "mariadbd.pid") >> server;
  kill(server > 0 ? server : process_, server > 0 ? SIGKILL : SIGTERM);
  ServerProcess::Wait(process_);
  process_ = 0;
}

int64_t MariaDbServer::Execute(const std::string& sql) const {
  if (mysql_real_query(client_->Connection, sql.data(), sql.size()) != 0)
    throw std::runtime_error(ClientError(client_->Connection, sql));
  return static_cast<int64_t>(mysql_affected_rows(client_->Connection));
}

QueryRows MariaDbServer::Query(const std::string& sql) const {
  if (mysql_real_query(client_->Connection, sql.data(), sql.size()) != 0)
    throw std::runtime_error(ClientError(client_->Connection, sql));
  std::unique_ptr<MYSQL_RES, decltype(&mysql_free_result)> result(mysql_store_result(client_->Connection),
                                                                  &mysql_free_result);
  if (!result) throw std::runtime_error(ClientError(client_->Connection, sql));
  const unsigned columns = mysql_num_fields(result.get());
  QueryRows rows;
  while (MYSQL_ROW values = mysql_fetch_row(result.get())) {
    const unsigned long* lengths = mysql_fetch_lengths(result.get());
    QueryRow row;
    for (unsigned c = 0; c < columns; ++c) {
      if (!values[c]) row.emplace_back();
      else row.emplace_back(std::string(values[c], lengths[c]));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace QuarnTest

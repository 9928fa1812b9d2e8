// One client connection of the test bridge's MySQL side, on the MariaDB C
// client: opened with separate arguments to a loopback host only (TCP, a
// connect timeout, utf8mb4, no local infile), its session in UTC and without
// NO_BACKSLASH_ESCAPES. Statements run prepared, every value bound, and
// answer a typed table. One statement at a time (a lock); a failure is an
// InvalidOperation with the server's message.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class DataTable;
}

namespace QuarnTest {

struct MySqlLogin {
  std::string Host;
  int Port = 0;
  std::string User;
  std::string Password;
  std::string Database;
};

class MySqlSession {
 public:
  // Seconds a connect waits for the server.
  static constexpr unsigned ConnectTimeoutSeconds = 5;

  // Connects at once: the server's refusal is the failure.
  explicit MySqlSession(const MySqlLogin& login);
  ~MySqlSession();
  MySqlSession(const MySqlSession&) = delete;
  MySqlSession& operator=(const MySqlSession&) = delete;

  // True for 127.0.0.0/8, ::1 and localhost.
  static bool IsLoopback(const std::string& host);

  // The rows of `sql` with `values` bound to its markers, in order, as a
  // table named `name`. Column types: integers and decimals are numbers,
  // DATE, DATETIME and TIMESTAMP dates, BIT(1) flags, character data texts,
  // everything else bytes; NULL stays absent.
  std::shared_ptr<Platform::DataTable> Query(const std::string& name, const std::string& sql,
                                             const std::vector<std::string>& values);

  // What a text run answers: each row set as a table (named "Table",
  // "Table1", ...), and the affected count of the last statement that
  // returned no rows (none when every statement returned rows).
  struct TextResults {
    std::vector<std::shared_ptr<Platform::DataTable>> Tables;
    std::optional<uint64_t> Affected;
  };
  // Runs `sql` as the server receives it: in `database` selected through
  // the client (none for the empty text), as exactly one statement unless
  // `several` (then every statement of the text runs, in order). The
  // server's message on a failure; the results are read to the end so the
  // connection stays usable.
  TextResults RunText(const std::string& database, const std::string& sql, bool several);

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
  std::mutex mutex_;
};

}  // namespace QuarnTest

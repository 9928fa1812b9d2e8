#include "model/store/SqliteConnection.h"

#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

#include <fmt/format.h>

#include "model/validation/MessageTexts.h"

namespace QuarnLib {

namespace {

// SQLite makes a new file with 0644; the database holds host and user
// names, so a missing file is made here first, private to its owner. An
// empty file is a valid new database.
void CreatePrivateFile(const std::string& path) {
  if (path.empty() || path == ":memory:") return;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // Any failure other than "exists" is left to SQLite, which reports it.
  if (fd >= 0) ::close(fd);
}

}  // namespace

StorageFault FaultOfSqliteCode(int code) {
  switch (code & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return StorageFault::Damaged;
    case SQLITE_READONLY: return StorageFault::ReadOnly;
    case SQLITE_FULL: return StorageFault::DiskFull;
    default: return StorageFault::Other;
  }
}

void ThrowSqliteFailure(sqlite3* db, const std::string& what, const char* reason) {
  const StorageFault fault = FaultOfSqliteCode(sqlite3_errcode(db));
  if (fault == StorageFault::DiskFull) {
    const char* file = sqlite3_db_filename(db, "main");
    throw StorageError(fmt::format(fmt::runtime(MessageTexts::DiskFullText().value_or("")), file ? file : ""), fault);
  }
  throw StorageError(what + ": " + (reason ? reason : sqlite3_errmsg(db)), fault);
}

SqliteConnection::SqliteConnection(const std::string& path) : path_(path) {
  CreatePrivateFile(path);
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw StorageError("cannot open the database " + path + ": " + reason, FaultOfSqliteCode(rc));
  }
  sqlite3_extended_result_codes(db_, 1);
  // Another connection of this process or of a tool may hold a lock briefly.
  sqlite3_busy_timeout(db_, 5000);
  try {
    // Deleted and overwritten content (an old secret's form) is zeroed in
    // the file instead of lingering in free pages.
    Execute("PRAGMA secure_delete = ON");
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

SqliteStatement SqliteConnection::Prepare(const std::string& sql) { return SqliteStatement(db_, sql); }

void SqliteConnection::Execute(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string reason = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    ThrowSqliteFailure(db_, "cannot change the database " + path_, reason.c_str());
  }
}

std::int64_t SqliteConnection::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int SqliteConnection::Changes() const { return sqlite3_changes(db_); }

bool SqliteConnection::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

bool SqliteConnection::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection) {
  if (connection_.InTransaction()) return;
  connection_.Execute("BEGIN IMMEDIATE");
  owner_ = true;
}

SqliteTransaction::~SqliteTransaction() {
  if (!owner_ || done_) return;
  try {
    connection_.Execute("ROLLBACK");
  } catch (...) {
    // The connection closes next; SQLite rolls back an open transaction then.
  }
}

void SqliteTransaction::Commit() {
  if (!owner_ || done_) return;
  connection_.Execute("COMMIT");
  done_ = true;
}

std::string QuoteIdentifier(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '\0') throw StorageError("an identifier cannot hold a NUL character");
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace QuarnLib

#include "model/store/SqliteConnection.h"

#include <sqlite3.h>

#include "model/store/StorageError.h"

namespace QuarnLib {

SqliteConnection::SqliteConnection(const std::string& path) : path_(path) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw StorageError("cannot open the database " + path + ": " + reason);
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
    throw StorageError("cannot change the database " + path_ + ": " + reason);
  }
}

std::int64_t SqliteConnection::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

bool SqliteConnection::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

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

// One connection to a SQLite file. Closed by the destructor, also when an
// operation on it failed. A file it creates is private to its owner (0600);
// SQLite gives its journal and WAL files the database file's mode.
#pragma once

#include <cstdint>
#include <string>

#include "model/store/SqliteStatement.h"
#include "model/store/StorageError.h"

struct sqlite3;

namespace QuarnLib {

class SqliteConnection {
 public:
  // Opens the file for reading and writing, creating it when missing. A file
  // that cannot be written is opened for reading only (see IsReadOnly).
  explicit SqliteConnection(const std::string& path);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  SqliteStatement Prepare(const std::string& sql);
  // Runs statements that take no parameters (schema changes, pragmas).
  void Execute(const std::string& sql);
  std::int64_t LastInsertRowId() const;
  // The rows the last INSERT, UPDATE or DELETE changed.
  int Changes() const;
  bool InTransaction() const;
  // True when SQLite could open the file for reading only.
  bool IsReadOnly() const;

  const std::string& Path() const { return path_; }

 private:
  sqlite3* db_ = nullptr;
  std::string path_;
};

// A write transaction: BEGIN IMMEDIATE now, ROLLBACK unless Commit() ran.
// Nested use on a connection that is already in a transaction joins it.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteConnection& connection);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  void Commit();

 private:
  SqliteConnection& connection_;
  bool owner_ = false;
  bool done_ = false;
};

// The fault kind of a SQLite result code (plain or extended).
StorageFault FaultOfSqliteCode(int code);

// The failure of the last call on `db`: `what` and SQLite's message, or for
// a full disk the user's words and advice (SQLite's "database or disk is
// full" says neither which disk nor what to do).
[[noreturn]] void ThrowSqliteFailure(sqlite3* db, const std::string& what, const char* reason = nullptr);

// An identifier quoted for SQL: double quotes around it, inner quotes doubled.
std::string QuoteIdentifier(const std::string& name);

}  // namespace QuarnLib

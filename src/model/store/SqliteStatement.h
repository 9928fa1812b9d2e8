// One prepared SQLite statement with bound parameters.
#pragma once

#include <string>

#include "platform/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace QuarnLib {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const std::string& sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&&) = delete;

  // Binds parameter `index` (1-based): null, bool (as 0 or 1), integer,
  // number and text bind natively; lists and objects as their JSON text.
  void Bind(int index, const Platform::Value& value);
  // Runs to the next row: true when a row is there, false when done.
  bool Step();
  // Runs a statement that returns no rows.
  void Run();
  void Reset();

  int ColumnCount() const;
  // The cell as SQLite holds it: null, integer, number or text (blobs as text).
  Platform::Value Column(int index) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace QuarnLib

/*
 * Wraps one prepared SQLite statement and converts between JSON values and SQLite's cell types.
 * The usual order is to construct it, Bind the parameters, then call Step until it returns false,
 * reading cells with Column after each true. The object owns the statement handle but only borrows
 * the connection, so it must be destroyed before the connection closes.
 */
#include "model/store/SqliteStatement.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "model/store/SqliteConnection.h"
#include "model/store/StorageError.h"

namespace QuarnLib {

namespace {
[[noreturn]] void Fail(sqlite3* db, const std::string& what) { ThrowSqliteFailure(db, what); }
}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const std::string& sql) : db_(db) {
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement_, &tail) != SQLITE_OK) {
    // A destructor does not run when its constructor throws, so the handle is released here by
    // hand.
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    Fail(db_, "cannot prepare a statement");
  }
  // SQLite compiles only the first statement and points tail at the rest. For "SELECT 1; SELECT 2"
  // the second would be silently skipped, so leftover text is refused, even a space after the
  // semicolon.
  if (tail && *tail) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    throw StorageError("a prepared statement must hold one statement only");
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), statement_(other.statement_) {
  // Leaves one owner of the handle; finalising the null left behind does nothing.
  other.statement_ = nullptr;
}

void SqliteStatement::Bind(int index, const Platform::Value& value) {
  int rc = SQLITE_OK;
  switch (value.type()) {
    case Platform::Value::value_t::null:
      rc = sqlite3_bind_null(statement_, index);
      break;
    case Platform::Value::value_t::boolean:
      rc = sqlite3_bind_int(statement_, index, value.get<bool>() ? 1 : 0);
      break;
    case Platform::Value::value_t::number_integer:
      rc = sqlite3_bind_int64(statement_, index, value.get<std::int64_t>());
      break;
    case Platform::Value::value_t::number_unsigned: {
      auto v = value.get<std::uint64_t>();
      // SQLite integers are signed 64-bit, so anything above 9223372036854775807 would turn
      // negative in the cast.
      if (v > static_cast<std::uint64_t>(INT64_MAX)) throw StorageError("a number is too large to store");
      rc = sqlite3_bind_int64(statement_, index, static_cast<sqlite3_int64>(v));
      break;
    }
    case Platform::Value::value_t::number_float:
      rc = sqlite3_bind_double(statement_, index, value.get<double>());
      break;
    case Platform::Value::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because callers pass
      // temporaries that are gone before Step runs.
      rc = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    }
    default: {
      std::string text = value.dump();
      rc = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    }
  }
  if (rc != SQLITE_OK) Fail(db_, "cannot bind a parameter");
}

bool SqliteStatement::Step() {
  int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Fail does not return, which is why no value follows it.
  Fail(db_, "cannot run a statement");
}

void SqliteStatement::Run() {
  // Steps to the end and discards any rows, so the statement has completed before a caller
  // commits.
  while (Step()) {
  }
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the old bindings; clearing them makes parameters that are not bound again
  // NULL.
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(statement_); }

Platform::Value SqliteStatement::Column(int index) const {
  switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_NULL:
      return nullptr;
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_column_int64(statement_, index));
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement_, index);
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
      // Asked for after sqlite3_column_text, since that call may convert the cell and the size
      // must be that of the converted text. The explicit size also keeps embedded NUL characters.
      int size = sqlite3_column_bytes(statement_, index);
      return std::string(text ? text : "", static_cast<size_t>(size));
    }
  }
}

}  // namespace QuarnLib

#include "bridge/mysql/MySqlSession.h"

#include <mysql.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <cstring>
#include <mutex>

#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/data/DataTable.h"
#include "toolkit/ToolkitColumn.h"

namespace QuarnTest {

namespace {

using Platform::CellValue;
using Platform::DataType;

// Character data carries a character set; binary data the number 63.
constexpr unsigned BinaryCharset = 63;

[[noreturn]] void Refuse(const char* message) { throw Platform::InvalidOperation(std::string("MySQL: ") + message); }

bool IsBits(const MYSQL_FIELD& field) { return field.type == MYSQL_TYPE_BIT && field.length > 1; }

// How each server type is carried: integers, decimals and reals as
// numbers (a FLOAT as a single-precision number, so it keeps its shortest
// text), dates as dates (a zero date as its text), TIME as its text
// ("-838:59:59", "13:45:56.123456"), BIT(1) as a flag, BIT(n) as the text
// of its n bits in a Bits column, binary strings, blobs and geometry as
// bytes.
DataType TypeOf(const MYSQL_FIELD& field) {
  switch (field.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR: return (field.flags & UNSIGNED_FLAG) ? DataType::UInt64() : DataType::Int64();
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL: return DataType::Decimal();
    case MYSQL_TYPE_FLOAT: return DataType::Single();
    case MYSQL_TYPE_DOUBLE: return DataType::Double();
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP: return DataType::DateTime();
    case MYSQL_TYPE_TIME: return DataType::String();
    case MYSQL_TYPE_BIT: return IsBits(field) ? DataType::String() : DataType::Boolean();
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_ENUM:
    case MYSQL_TYPE_SET:
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB: return field.charsetnr == BinaryCharset ? DataType::Bytes() : DataType::String();
    default: return DataType::Bytes();
  }
}

// The table column of a result field; a DATE field holds dates alone.
std::shared_ptr<QuarnLib::Toolkit::ToolkitColumn> ColumnOf(const MYSQL_FIELD& field) {
  auto column =
      std::make_shared<QuarnLib::Toolkit::ToolkitColumn>(std::string(field.name, field.name_length), TypeOf(field), 0);
  column->DateOnly = field.type == MYSQL_TYPE_DATE || field.type == MYSQL_TYPE_NEWDATE;
  column->Bits = IsBits(field);
  return column;
}

// A date of zeros ("0000-00-00", "0000-00-00 00:00:00.000000") as the
// one zero date text of its kind.
std::optional<std::string> ZeroDate(const std::string& text, bool dateOnly) {
  if (text.rfind("0000-00-00", 0) != 0 || text.find_first_not_of("0-: .") != std::string::npos) return std::nullopt;
  return std::string(dateOnly ? "0000-00-00" : "0000-00-00 00:00:00");
}

// A BIT(n) value (its bytes, most significant first) as the text of its
// n bits ("000000101010" for BIT(12)).
std::string BitsText(const std::string& bytes, unsigned long count) {
  std::string bits;
  for (unsigned char byte : bytes)
    for (int bit = 7; bit >= 0; --bit) bits += (byte >> bit & 1) ? '1' : '0';
  if (bits.size() > count) bits.erase(0, bits.size() - count);
  else bits.insert(0, count - bits.size(), '0');
  return bits;
}

// The server's text of a value in the field's type; absent when the text
// is no value of the type (a date with a zero month or day).
CellValue ValueOf(const MYSQL_FIELD& field, DataType type, const std::string& text) {
  if (IsBits(field)) return BitsText(text, field.length);
  switch (type.Code()) {
    case Platform::TypeCode::Int64: return static_cast<int64_t>(std::stoll(text));
    case Platform::TypeCode::UInt64: return static_cast<uint64_t>(std::stoull(text));
    case Platform::TypeCode::Boolean: return text.find_first_not_of(std::string("\0", 1)) != std::string::npos &&
                                             text != "0";
    case Platform::TypeCode::DateTime: {
      const bool dateOnly = field.type == MYSQL_TYPE_DATE || field.type == MYSQL_TYPE_NEWDATE;
      if (auto zero = ZeroDate(text, dateOnly)) return *zero;
      std::string iso = text;
      if (iso.size() == 10) iso += " 00:00:00";
      std::replace(iso.begin(), iso.end(), ' ', 'T');
      auto date = Platform::DateTime::TryParseIso(iso);
      if (!date) return std::monostate{};
      return *date;
    }
    case Platform::TypeCode::String: return text;
    case Platform::TypeCode::Decimal:
    case Platform::TypeCode::Single:
    case Platform::TypeCode::Double: return text;  // the table reads the number from its exact text
    default: return Platform::Bytes(text.begin(), text.end());
  }
}

// The shortest text that reads back as the same number: a FLOAT as a
// float (3.1415927, 16777216), a DOUBLE as a double.
template <class Real>
std::string ShortestText(Real value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void LoadLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { mysql_library_init(0, nullptr, nullptr); });
}

// A prepared statement, closed when it goes.
struct Statement {
  explicit Statement(MYSQL* connection) : Handle(mysql_stmt_init(connection)) {
    if (!Handle) Refuse(mysql_error(connection));
  }
  ~Statement() { mysql_stmt_close(Handle); }
  [[noreturn]] void Fail() const { Refuse(mysql_stmt_error(Handle)); }
  MYSQL_STMT* Handle;
};

// The result metadata, freed when it goes.
struct Metadata {
  explicit Metadata(MYSQL_RES* result) : Result(result) {}
  ~Metadata() {
    if (Result) mysql_free_result(Result);
  }
  MYSQL_RES* Result;
};

// A text-protocol result, freed when it goes.
struct StoredResult {
  explicit StoredResult(MYSQL_RES* result) : Result(result) {}
  ~StoredResult() {
    if (Result) mysql_free_result(Result);
  }
  MYSQL_RES* Result;
};

// The rows of a text-protocol result as a typed table.
std::shared_ptr<Platform::DataTable> TableOf(MYSQL_RES& result, const std::string& name) {
  auto table = std::make_shared<Platform::DataTable>(name);
  const unsigned count = mysql_num_fields(&result);
  const MYSQL_FIELD* fields = mysql_fetch_fields(&result);
  std::vector<DataType> types;
  for (unsigned c = 0; c < count; ++c) {
    types.push_back(TypeOf(fields[c]));
    table->Columns().Add(ColumnOf(fields[c]));
  }
  std::vector<CellValue> cells(count);
  while (MYSQL_ROW row = mysql_fetch_row(&result)) {
    const unsigned long* lengths = mysql_fetch_lengths(&result);
    for (unsigned c = 0; c < count; ++c)
      cells[c] = row[c] ? ValueOf(fields[c], types[c], std::string(row[c], lengths[c])) : CellValue(std::monostate{});
    table->AddRow(cells);
  }
  table->AcceptChanges();
  return table;
}

}  // namespace

struct MySqlSession::Handle {
  MYSQL* Connection = nullptr;
  ~Handle() {
    if (Connection) mysql_close(Connection);
  }
};

bool MySqlSession::IsLoopback(const std::string& host) {
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

MySqlSession::MySqlSession(const MySqlLogin& login) : handle_(std::make_unique<Handle>()) {
  if (!IsLoopback(login.Host))
    throw Platform::InvalidOperation("The test bridge connects to database servers on this machine only");
  LoadLibrary();
  MYSQL* connection = handle_->Connection = mysql_init(nullptr);
  if (!connection) throw Platform::InvalidOperation("MySQL: out of memory");
  const unsigned timeout = ConnectTimeoutSeconds;
  const unsigned protocol = MYSQL_PROTOCOL_TCP;
  const unsigned noInfile = 0;
  mysql_options(connection, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
  mysql_options(connection, MYSQL_OPT_PROTOCOL, &protocol);
  mysql_options(connection, MYSQL_OPT_LOCAL_INFILE, &noInfile);
  mysql_options(connection, MYSQL_SET_CHARSET_NAME, "utf8mb4");
  // localhost would mean the server's socket; the port is what was asked for.
  const std::string host = login.Host == "localhost" ? "127.0.0.1" : login.Host;
  // Found rows: an UPDATE counts the rows it matched, also those it left
  // as they were, so saving an unchanged row counts it.
  if (!mysql_real_connect(connection, host.c_str(), login.User.c_str(), login.Password.c_str(),
                          login.Database.empty() ? nullptr : login.Database.c_str(),
                          static_cast<unsigned>(login.Port), nullptr, CLIENT_FOUND_ROWS))
    Refuse(mysql_error(connection));
  // Dates in UTC. The server's sql_mode stays as it is: the row statements
  // mean the same with and without backslash escapes.
  if (mysql_query(connection, "SET time_zone = '+00:00'") != 0) Refuse(mysql_error(connection));
}

MySqlSession::~MySqlSession() = default;

std::shared_ptr<Platform::DataTable> MySqlSession::Query(const std::string& name, const std::string& sql,
                                                         const std::vector<std::string>& values) {
  std::lock_guard lock(mutex_);
  Statement statement(handle_->Connection);
  if (mysql_stmt_prepare(statement.Handle, sql.data(), sql.size()) != 0) statement.Fail();
  if (mysql_stmt_param_count(statement.Handle) != values.size())
    throw Platform::InvalidOperation("MySQL: the statement takes another number of values");
  std::vector<MYSQL_BIND> parameters(values.size());
  std::vector<unsigned long> parameterLengths(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    parameterLengths[i] = static_cast<unsigned long>(values[i].size());
    std::memset(&parameters[i], 0, sizeof(MYSQL_BIND));
    parameters[i].buffer_type = MYSQL_TYPE_STRING;
    parameters[i].buffer = const_cast<char*>(values[i].data());
    parameters[i].buffer_length = parameterLengths[i];
    parameters[i].length = &parameterLengths[i];
  }
  if (!values.empty() && mysql_stmt_bind_param(statement.Handle, parameters.data()) != 0) statement.Fail();

  Metadata metadata(mysql_stmt_result_metadata(statement.Handle));
  if (mysql_stmt_execute(statement.Handle) != 0) statement.Fail();
  auto table = std::make_shared<Platform::DataTable>(name);
  if (!metadata.Result) return table;

  const unsigned count = mysql_num_fields(metadata.Result);
  const MYSQL_FIELD* fields = mysql_fetch_fields(metadata.Result);
  std::vector<DataType> types;
  for (unsigned c = 0; c < count; ++c) {
    types.push_back(TypeOf(fields[c]));
    table->Columns().Add(ColumnOf(fields[c]));
  }
  // Every value is fetched as the server's text, but for FLOAT and DOUBLE,
  // whose text the client library rounds: they are fetched as numbers and
  // written in their shortest exact form. A longer text than the buffer is
  // fetched again in full.
  std::vector<MYSQL_BIND> results(count);
  std::vector<std::string> buffers(count, std::string(256, '\0'));
  std::vector<float> floats(count);
  std::vector<double> doubles(count);
  std::vector<unsigned long> lengths(count);
  std::vector<my_bool> nulls(count), errors(count);
  for (unsigned c = 0; c < count; ++c) {
    std::memset(&results[c], 0, sizeof(MYSQL_BIND));
    results[c].buffer_type = MYSQL_TYPE_STRING;
    results[c].buffer = buffers[c].data();
    if (fields[c].type == MYSQL_TYPE_FLOAT) {
      results[c].buffer_type = MYSQL_TYPE_FLOAT;
      results[c].buffer = &floats[c];
    } else if (fields[c].type == MYSQL_TYPE_DOUBLE) {
      results[c].buffer_type = MYSQL_TYPE_DOUBLE;
      results[c].buffer = &doubles[c];
    }
    results[c].buffer_length = buffers[c].size();
    results[c].length = &lengths[c];
    results[c].is_null = &nulls[c];
    results[c].error = &errors[c];
  }
  if (mysql_stmt_bind_result(statement.Handle, results.data()) != 0) statement.Fail();
  std::vector<CellValue> row(count);
  for (;;) {
    const int fetched = mysql_stmt_fetch(statement.Handle);
    if (fetched == MYSQL_NO_DATA) break;
    if (fetched == 1) statement.Fail();
    for (unsigned c = 0; c < count; ++c) {
      if (nulls[c]) {
        row[c] = std::monostate{};
        continue;
      }
      std::string text;
      if (fields[c].type == MYSQL_TYPE_FLOAT) {
        text = ShortestText(floats[c]);
      } else if (fields[c].type == MYSQL_TYPE_DOUBLE) {
        text = ShortestText(doubles[c]);
      } else if (lengths[c] > buffers[c].size()) {
        text.assign(lengths[c], '\0');
        MYSQL_BIND whole{};
        whole.buffer_type = MYSQL_TYPE_STRING;
        whole.buffer = text.data();
        whole.buffer_length = text.size();
        if (mysql_stmt_fetch_column(statement.Handle, &whole, c, 0) != 0) statement.Fail();
      } else {
        text.assign(buffers[c].data(), lengths[c]);
      }
      row[c] = ValueOf(fields[c], types[c], text);
    }
    table->AddRow(row);
  }
  table->AcceptChanges();
  return table;
}

MySqlSession::TextResults MySqlSession::RunText(const std::string& database, const std::string& sql,
                                                bool several) {
  std::lock_guard lock(mutex_);
  MYSQL* connection = handle_->Connection;
  if (!database.empty() && mysql_select_db(connection, database.c_str()) != 0) Refuse(mysql_error(connection));
  // Several statements only for this run: a row statement is one statement.
  if (mysql_set_server_option(connection,
                              several ? MYSQL_OPTION_MULTI_STATEMENTS_ON : MYSQL_OPTION_MULTI_STATEMENTS_OFF) != 0)
    Refuse(mysql_error(connection));
  TextResults results;
  std::optional<std::string> failure;
  if (mysql_real_query(connection, sql.data(), static_cast<unsigned long>(sql.size())) != 0) {
    failure = mysql_error(connection);
  } else {
    for (;;) {
      StoredResult result(mysql_store_result(connection));
      if (result.Result) {
        const auto index = results.Tables.size();
        results.Tables.push_back(TableOf(*result.Result, index == 0 ? "Table" : "Table" + std::to_string(index)));
      } else if (mysql_field_count(connection) == 0) {
        results.Affected = mysql_affected_rows(connection);
      } else {
        failure = mysql_error(connection);
        break;
      }
      const int next = mysql_next_result(connection);
      if (next == -1) break;
      if (next > 0) {
        failure = mysql_error(connection);
        break;
      }
    }
  }
  mysql_set_server_option(connection, MYSQL_OPTION_MULTI_STATEMENTS_OFF);
  if (failure) throw Platform::InvalidOperation("MySQL: " + *failure);
  return results;
}

}  // namespace QuarnTest

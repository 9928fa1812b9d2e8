// Rows told apart only by a NULL, by the fraction of a second or by the last
// digits of a decimal, for the record-form roads on the real servers: each
// case is a table whose key `k` and its copy `copy` hold the target's value
// in one row and the bystander's in the other, beside a note and a flag.
// Editing the target's note must change exactly that row and write every
// other value back as it was read; deleting it must leave the bystander.
#pragma once

#include <string>

namespace QuarnTest {

struct RowEditCase {
  const char* Table;
  const char* PostgreSqlType;
  const char* MariaDbType;
  // SQL literals of the key values.
  const char* Target;
  const char* Bystander;
  // The target's copy as the answer carries it to the app (null: "<null>").
  const char* Carried;
};

inline constexpr RowEditCase RowEditCases[] = {
    // An empty text beside a NULL: a key that turned NULL into '' deleted the bystander.
    {.Table = "by_text", .PostgreSqlType = "text", .MariaDbType = "varchar(20)", .Target = "NULL",
     .Bystander = "''", .Carried = "<null>"},
    {.Table = "by_time", .PostgreSqlType = "timestamp(6)", .MariaDbType = "datetime(6)",
     .Target = "'2024-02-29 10:00:00.5'", .Bystander = "'2024-02-29 10:00:00'",
     .Carried = "2024-02-29T10:00:00.5000000"},
    // Beyond a double: both would read 12345678901234568.
    {.Table = "by_decimal", .PostgreSqlType = "numeric(30,2)", .MariaDbType = "decimal(30,2)",
     .Target = "12345678901234567.25", .Bystander = "12345678901234567.26", .Carried = "12345678901234567.25"},
};

// A case's table on a server: `type` for the key and its copy.
inline std::string RowEditTableSql(const std::string& table, const std::string& type, const std::string& flagType) {
  return "CREATE TABLE " + table + " (k " + type + ", note varchar(20), copy " + type + ", flag " + flagType + ")";
}
// The target (flag set) and the bystander (flag NULL).
inline std::string RowEditRowsSql(const std::string& table, const RowEditCase& c, const std::string& flagTrue) {
  return "INSERT INTO " + table + " VALUES (" + c.Target + ", 'target', " + c.Target + ", " + flagTrue + "), (" +
         c.Bystander + ", 'bystander', " + c.Bystander + ", NULL)";
}

}  // namespace QuarnTest

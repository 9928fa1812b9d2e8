// A libpq result as an in-memory table whose columns carry the server's
// column names and typed values: integers and numeric types are numbers,
// date and timestamps dates (the session runs in UTC), bool flags, text
// types and every other type their text. SQL NULL is an absent value. A
// column whose values do not all read as its type (an infinite timestamp, a
// date before the common era) keeps the server's text instead.
#pragma once

#include <libpq-fe.h>

#include <memory>
#include <string>

namespace Platform {
class DataTable;
}

namespace QuarnTest {

class PostgreSqlResultTable {
 public:
  static std::shared_ptr<Platform::DataTable> FromResult(const PGresult& result, const std::string& name);
};

}  // namespace QuarnTest

// The object scripts of the MySQL tree: per command text a node sends, the
// exact lookup of the object (bound values, binary comparison, in the
// information_schema view of its kind), the SHOW CREATE statement run on
// the names the server returned, and the column of its answer that holds
// the server's own text.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace QuarnTest {

// The exact lookup of one object by its name and database: `?` are the
// object's name, then its database; the answer is the server's own
// schema and name, one row or the object is unknown.
struct MySqlObjectLookup {
  // The information_schema view and the prefix of its two name columns
  // (TABLE: TABLE_SCHEMA, TABLE_NAME).
  std::string_view View{};
  std::string_view Prefix{};
  // A further condition on the view's rows (empty: none).
  std::string_view Only{};

  std::string Sql() const;
};

struct MySqlScriptQuery {
  std::string_view CommandText{};
  MySqlObjectLookup Lookup{};
  // The words after SHOW CREATE.
  std::string_view ShowWhat{};
  std::string_view TextColumn{};
};

class MySqlScriptQueries {
 public:
  static std::span<const MySqlScriptQuery> All();
  // The script of a command text; nullptr for a text no node sends.
  static const MySqlScriptQuery* Find(std::string_view commandText);
};

}  // namespace QuarnTest

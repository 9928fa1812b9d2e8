// The object scripts of the MySQL tree: per command text a node sends, the
// exact lookup of the object (bound values, binary comparison, in the
// information_schema view of its kind), the SHOW CREATE statement run on
// the names the server returned, and the column of its answer that holds
// the server's own text.
#pragma once

#include <span>
#include <string_view>

namespace QuarnTest {

struct MySqlScriptQuery {
  std::string_view CommandText{};
  // Selects the object's schema and name; `?` are the object's name, then
  // its database.
  std::string_view Lookup{};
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

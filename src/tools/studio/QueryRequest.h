// What a query screen hands its studio's command class for one run: the SQL
// text exactly as typed, and TrueText when it returns no rows (the switch
// is on), else FalseText.
#pragma once

#include <string>

namespace QuarnLib {

struct QueryRequest {
  std::string QueryText;
  std::string NonQueryText;
};

}  // namespace QuarnLib

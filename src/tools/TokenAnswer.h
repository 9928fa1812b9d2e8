// The token of a login or connect answer. Success needs a present answer
// whose success flag is set and whose first data element is a text; a
// successful answer without that text is a protocol fault, shown to the user
// as such, and gives no token (the caller keeps its token and opens nothing).
// An empty or blank token is a refusal, shown as one.
#pragma once

#include <optional>
#include <string>

namespace QuarnLib {

struct ExecutionResult;

class TokenAnswer {
 public:
  // The token; none for a failed answer (whose message the executor has
  // shown) and for a protocol fault (shown here).
  static std::optional<std::string> TokenOf(const ExecutionResult& result);
};

}  // namespace QuarnLib

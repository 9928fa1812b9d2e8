// What a kind's command class offers the grid screens: one row statement
// (INSERT, UPDATE or DELETE text) run on the current database as a
// non-query, and one query (the count of the rows a key names) run as a
// query. The completion receives the execution result; the executor has
// already shown a failure's message.
#pragma once

#include <functional>
#include <string>

namespace QuarnLib {

struct ExecutionResult;

class StatementRunner {
 public:
  using Completion = std::function<void(const ExecutionResult& result)>;
  virtual ~StatementRunner() = default;
  virtual void RunStatementText(const std::string& text, Completion completion) = 0;
  virtual void RunQueryText(const std::string& text, Completion completion) = 0;
};

}  // namespace QuarnLib

// The command class of PostgreSQL: the list model of the kind's query studio
// node, which sends a query screen's texts as a PostgreSQL query command
// against the database selected above.
#pragma once

#include <string>

#include "model/protocol/BridgeCommand.h"
#include "shell/lists/StatementRunner.h"
#include "tools/studio/QueryStudioActions.h"

namespace QuarnLib {

class PostgreSqlCommandHelper : public QueryStudioActions, public StatementRunner {
 public:
  static constexpr const char* TypeName = "PostgreSqlCommandHelper";

  // Parameters [query text, non-query flag text, database or the empty
  // text]; every row in one page.
  void RunQuery(const std::string& queryText, const std::string& nonQueryText, BridgeCommand::Completion completion);
  // A query screen's run: its two texts as they are.
  void RunQuery(const QueryRequest& request, BridgeCommand::Completion completion) override {
    RunQuery(request.QueryText, request.NonQueryText, std::move(completion));
  }
  // A grid's row statement, run as a non-query.
  void RunStatementText(const std::string& text, Completion completion) override;
  void RunQueryText(const std::string& text, Completion completion) override;
};

}  // namespace QuarnLib

// The command class of SQL Server: the list model of the kind's query studio
// node, which sends a query screen's text as a SQL Server query command, the
// object queries of the browser model, and the grids' row statements.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/protocol/BridgeCommand.h"
#include "shell/lists/StatementRunner.h"
#include "tools/studio/QueryStudioActions.h"

namespace QuarnLib {

class BaseScreenController;

class SqlServerCommandHelper : public QueryStudioActions, public StatementRunner {
 public:
  static constexpr const char* TypeName = "SqlServerCommandHelper";

  // A query command [text, the query flag, database] with every row in one
  // page; an absent database travels as the empty text.
  static void RunObjectQuery(const std::optional<std::string>& database, const std::string& text,
                             BridgeCommand::Completion completion,
                             const std::shared_ptr<BaseScreenController>& screen);
  // A query screen's texts, against the database selected above this level.
  void RunQuery(const std::string& queryText, const std::string& nonQueryText, BridgeCommand::Completion completion);
  // A query screen's run: its two texts as they are.
  void RunQuery(const QueryRequest& request, BridgeCommand::Completion completion) override {
    RunQuery(request.QueryText, request.NonQueryText, std::move(completion));
  }
  // A grid's row statement, run as a non-query.
  void RunStatementText(const std::string& text, Completion completion) override;
  void RunQueryText(const std::string& text, Completion completion) override;
  // The owner screen of `model` reloads.
  static void ForwardToScreen(BaseListModel& model);
};

}  // namespace QuarnLib

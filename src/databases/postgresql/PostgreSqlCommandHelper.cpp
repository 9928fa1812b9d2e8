/*
 * Turns a text into one PostgreSQL bridge command and sends it. The database comes from the levels
 * above the screen, and both statement methods end in RunQuery, differing only in the flag text.
 */
#include "databases/postgresql/PostgreSqlCommandHelper.h"

#include <nlohmann/json.hpp>

#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "model/Constants.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/PostgreSqlProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "shell/screens/BaseScreenController.h"

namespace QuarnLib {

void PostgreSqlCommandHelper::RunQuery(const std::string& queryText, const std::string& nonQueryText,
                                       BridgeCommand::Completion completion) {
  auto screen = Screen();
  std::string database;
  if (screen) {
    Platform::Value value = GetAncestorValue(PostgreSqlNodes::PostgreSqlDatabaseListNode,
                                             std::string(PostgreSqlProtocol::Columns::Database), screen->Parent);
    // Without a screen, or when the value is no string, the database stays empty and the command
    // is still sent.
    if (value.is_string()) database = value.get<std::string>();
  }
  Platform::Value options = {{"PageSize", -1}};
  auto command = BridgeCommand::CreateTokenQueryCommand(std::string(PostgreSqlProtocol::Types::Query),
                                                        std::string(BridgeProtocol::RunMethod),
                                                        {queryText, nonQueryText, database}, options, false);
  // The callbacks are set before Execute, so the answer finds them in place.
  command->SetCallbacks(screen, std::move(completion));
  RequestExecutor::Execute(command);
}

// The true text marks the statement as a non-query.
void PostgreSqlCommandHelper::RunStatementText(const std::string& text, Completion completion) {
  RunQuery(text, std::string(TrueText), std::move(completion));
}

// The false text marks it as a query that returns rows.
void PostgreSqlCommandHelper::RunQueryText(const std::string& text, Completion completion) {
  RunQuery(text, std::string(FalseText), std::move(completion));
}

}  // namespace QuarnLib

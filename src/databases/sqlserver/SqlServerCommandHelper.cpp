/*
 * Builds SQL Server query commands and hands them to the request executor with a completion
 * attached. Object queries get their database from the caller, while studio and grid texts look it
 * up in the rows selected above the current screen. Both routes meet in one builder, so the
 * parameter order and the paging option are the same for either.
 */
#include "databases/sqlserver/SqlServerCommandHelper.h"

#include <nlohmann/json.hpp>

#include "databases/sqlserver/SqlServerNodeNames.h"
#include "model/Constants.h"
#include "model/protocol/RequestExecutor.h"
#include "model/protocol/SqlServerProtocol.h"
#include "records/ChildParameter.h"
#include "shell/screens/BaseScreenController.h"

namespace QuarnLib {

namespace {

// The bridge gets the three values by position: text, flag, database. For example, a row query in
// Sales sends [text, FalseText, "Sales"].
std::shared_ptr<BridgeCommand> ObjectQuery(const std::optional<std::string>& database, const std::string& text,
                                           const std::string& flag) {
  Platform::Value options = {{"PageSize", -1}};
  return BridgeCommand::CreateTokenQueryCommand(std::string(SqlServerProtocol::Types::Query),
                                                std::string(BridgeProtocol::RunMethod),
                                                {text, flag, database.value_or("")}, options, false);
}

}  // namespace

void SqlServerCommandHelper::RunObjectQuery(const std::optional<std::string>& database, const std::string& text,
                                            BridgeCommand::Completion completion,
                                            const std::shared_ptr<BaseScreenController>& screen) {
  // Object queries are meant to return rows, so the flag is fixed to FalseText.
  auto command = ObjectQuery(database, text, std::string(FalseText));
  command->SetCallbacks(screen, std::move(completion));
  RequestExecutor::Execute(command);
}

void SqlServerCommandHelper::RunQuery(const std::string& queryText, const std::string& nonQueryText,
                                      BridgeCommand::Completion completion) {
  // Without a screen, or without a database row above it, the command still goes out, with an
  // empty database text.
  auto screen = Screen();
  std::optional<std::string> database;
  if (screen) {
    Platform::Value value = GetAncestorValue(SqlServerNodes::DatabaseListNode,
                                             std::string(SqlServerProtocol::Columns::Database), screen->Parent);
    if (value.is_string()) database = value.get<std::string>();
  }
  auto command = ObjectQuery(database, queryText, nonQueryText);
  // Callbacks are attached before Execute so that the answer finds its completion in place.
  command->SetCallbacks(screen, std::move(completion));
  RequestExecutor::Execute(command);
}

void SqlServerCommandHelper::RunStatementText(const std::string& text, Completion completion) {
  // The second argument travels as the flag: TrueText marks a statement that returns no rows,
  // FalseText a query.
  RunQuery(text, std::string(TrueText), std::move(completion));
}

void SqlServerCommandHelper::RunQueryText(const std::string& text, Completion completion) {
  RunQuery(text, std::string(FalseText), std::move(completion));
}

void SqlServerCommandHelper::ForwardToScreen(BaseListModel& model) {
  if (auto screen = model.Screen()) screen->Reload();
}

}  // namespace QuarnLib

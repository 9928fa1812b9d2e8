/*
 * Asks the bridge for a table's column list and reads single columns out of the answer. Both
 * public queries go through Run, which sends the kind's catalogue query and returns the first
 * table, or throws when there is none. KeyColumns then pairs each row's name with its key mark.
 */
#include "tools/tabledata/TableColumnQuery.h"

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "platform/Errors.h"
#include "records/ResultTable.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/GridScreenController.h"
#include "toolkit/Comparers.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/QueryOptions.h"
#include "tools/tabledata/TableNameRules.h"
#include "tools/tabledata/TableParts.h"

namespace QuarnLib {

namespace {

// The answer's first table.
ResultTable Run(const ColumnQuery& query, const std::vector<std::string>& parts,
                const std::shared_ptr<BaseScreenController>& observer) {
  std::vector<Platform::Value> parameters;
  // PartOrder picks and orders the name parts the query takes: with parts db, schema, table and an
  // order of 2, 1 the parameters are table, schema. An index beyond the parts throws out_of_range.
  for (int index : query.PartOrder) parameters.emplace_back(parts.at(static_cast<std::size_t>(index)));
  Platform::Value options = Platform::Value::object();
  // Asks for all rows at once, since only this one answer is read and a column on a later page
  // would be missed.
  options[QueryOptions::PageSize] = QueryOptions::AllRows;
  auto command = BridgeCommand::CreateTokenQueryCommand(std::string(query.Type), std::string(query.Method),
                                                        std::move(parameters), options, true);
  command->SetCallbacks(std::static_pointer_cast<CommandObserver>(observer), nullptr);
  auto result = RequestExecutor::Execute(command);
  if (!result || !result->QueryAnswer || !result->QueryAnswer->Success || result->QueryAnswer->Tables.empty())
    throw Platform::NotFound("The bridge sent no column list for this table");
  return result->QueryAnswer->Tables.front();
}

std::vector<Platform::Value> ColumnValues(const ResultTable& table, std::string_view column) {
  std::vector<Platform::Value> values;
  for (const auto& row : table.Rows) {
    const Platform::Value* value = table.GetValue(row, std::string(column));
    // A missing cell becomes a null value instead of being skipped, so the result has one entry
    // per row and index i means the same row in every list taken from the table.
    values.push_back(value ? *value : Platform::Value());
  }
  return values;
}

}  // namespace

std::vector<Platform::Value> TableColumnQuery::Values(const ColumnQuery& query, const std::vector<std::string>& parts,
                                                      const std::shared_ptr<BaseScreenController>& observer) {
  return ColumnValues(Run(query, parts, observer), query.ResultColumn);
}

std::set<std::string> TableColumnQuery::KeyColumns(BaseListModel& model) {
  auto screen = TableDataExtensions::RequireGridScreen(model);
  const TableNameRule* rule = TableNameRules::Find(screen->GetDatabaseKind());
  // A rule without a key query or a key mark column ends here, before anything is sent. A query
  // that is sent and fails throws instead, so an empty set does not stand for a failed fetch.
  if (!rule || rule->Keys.Method.empty() || rule->Keys.KeyColumn.empty()) return {};
  auto parts = TableParts::Of(model);
  if (!parts) return {};
  const ResultTable table = Run(rule->Keys, *parts, screen);
  const auto names = ColumnValues(table, rule->Keys.ResultColumn);
  const auto marks = ColumnValues(table, rule->Keys.KeyColumn);
  std::set<std::string> keys;
  // Both lists come from the same table, so they are equally long. Rows whose name is not text are
  // left out.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].is_string() && IsKeyMark(marks[i])) keys.insert(names[i].get<std::string>());
  return keys;
}

bool TableColumnQuery::IsKeyMark(const Platform::Value& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Key positions count from 1: 0 is no key, while 2 marks the second column of a composite key.
  if (value.is_number()) return value.get<double>() > 0;
  if (!value.is_string()) return false;
  const auto& fold = *Toolkit::OrdinalIgnoreCaseComparer::Instance();
  const std::string& text = value.get_ref<const std::string&>();
  return fold.Equals(text, "yes") || fold.Equals(text, "true");
}

}  // namespace QuarnLib

/*
 * Runs a node's query and puts the answer into the list model that asked. Run reads the method and
 * parameter map from the screen's node, MapValues turns the map into positional values, and the
 * command goes out asynchronously. The completion then stores the answer, its table and the rows
 * in the model and tells a grid screen that data has arrived. An answer without success leaves the
 * model as it was.
 */
#include "databases/catalog/NodeQuery.h"

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/ExecutionSteps.h"
#include "model/protocol/RequestExecutor.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/ResultTable.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/GridScreenController.h"

namespace QuarnLib {

namespace {

std::shared_ptr<DatabaseNodeDescriptor> NodeOf(const BaseListModel& model) {
  auto screen = model.Screen();
  return screen ? std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen->Node) : nullptr;
}

}  // namespace

// Null and text pass unchanged, anything else becomes its JSON text: 42 gives "42" and true gives
// "true". Null stays null, so a missing value remains distinct from empty text.
Platform::Value NodeQuery::AsText(Platform::Value value) {
  return value.is_null() || value.is_string() ? value : Platform::Value(value.dump());
}

// Gives one value per map entry in map order, since the values are matched by position. A column
// equal to the pass-through marker is sent as the marker text itself, with no lookup in the tree.
std::vector<Platform::Value> NodeQuery::MapValues(BaseListModel& model,
                                                  const std::vector<std::pair<std::string, std::string>>& map,
                                                  const std::shared_ptr<ChildParameter>& parent) {
  std::vector<Platform::Value> values;
  for (const auto& [column, node] : map)
    values.push_back(column == BridgeProtocol::PassThroughMarker ? Platform::Value(column)
                                                                 : AsText(model.GetAncestorValue(node, column, parent)));
  return values;
}

void NodeQuery::Run(BaseListModel& model, const std::shared_ptr<ChildParameter>& parent,
                    std::optional<std::vector<Platform::Value>> parameters) {
  auto node = NodeOf(model);
  // A screen without a database node, or a node without a query method, has nothing to load, so
  // the call ends without a request.
  if (!node || !node->CommandText2 || node->CommandText2->empty()) return;
  // Values given by the caller replace the mapped ones completely; even an empty list counts as
  // given.
  if (!parameters) parameters = MapValues(model, node->ParameterMap, parent);
  // Every row in one page.
  Platform::Value options = {{"PageSize", -1}};
  auto command = BridgeCommand::CreateTokenQueryCommand(node->CommandText1.value_or(""), *node->CommandText2,
                                                        std::move(*parameters), options, false);
  // The completion holds the model weakly, so a pending request does not keep a closed list alive,
  // and an answer that comes after the model is gone is dropped. The model must be owned by a
  // shared_ptr for shared_from_this to work.
  std::weak_ptr<BaseListModel> weak = std::static_pointer_cast<BaseListModel>(model.shared_from_this());
  command->SetCallbacks(model.Screen(), [weak](const ExecutionResult& result) {
    auto target = weak.lock();
    const auto& answer = result.QueryAnswer;
    if (!target || !answer || !answer->Success) return;
    // A list's answer without a table is malformed, not an empty list. The
    // table is used where it stands in the answer: a page is never copied.
    auto& table = ExecutionSteps::RequireTable(*answer);
    target->DataObject = answer;
    // This pointer shares ownership of the whole answer but points at the table inside it, so the
    // table stays valid for as long as ResultTable is held.
    target->ResultTable = std::shared_ptr<ResultTable>(answer, &table);
    target->SetRows(ResultRowItem::ItemsOf(table.Rows));
    // Comes last, so that the grid finds the table and the rows already in place when it is told.
    if (auto grid = std::dynamic_pointer_cast<GridScreenController>(target->Screen())) grid->DataLoaded();
  });
  RequestExecutor::Execute(command);
}

}  // namespace QuarnLib

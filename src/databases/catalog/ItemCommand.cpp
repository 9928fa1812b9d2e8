/*
 * Turns an item and a tree level into one asynchronous query command. Run builds the parameters by
 * position, adds the paging option, attaches the screen and the completion, and hands the command
 * to RequestExecutor. It keeps nothing between calls, so the answer is known only to the caller's
 * completion.
 */
#include "databases/catalog/ItemCommand.h"

#include <nlohmann/json.hpp>

#include "databases/catalog/NodeQuery.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "platform/Errors.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/BaseScreenController.h"

namespace QuarnLib {

namespace {

// Absent text becomes a null value instead of being dropped, so the second text keeps its place:
// an item with only a second text "b" sends [null, "b"].
Platform::Value TextOrNone(const std::optional<std::string>& text) {
  return text ? Platform::Value(*text) : Platform::Value();
}

}  // namespace

std::shared_ptr<ExecutionResult> ItemCommand::Run(const ItemCommandTarget& target, BaseListModel& model,
                                                  const CommandItem* item, BridgeCommand::Completion callback) {
  if (!item) throw Platform::ArgumentError("The command has no item");
  auto screen = model.Screen();
  std::vector<Platform::Value> parameters = {TextOrNone(item->First), TextOrNone(item->Second)};
  if (!target.TreeNode.empty()) {
    if (!screen) return nullptr;
    // AsText comes before the string test so that a numeric tree value is kept: 7 goes out as "7",
    // while null fails the test and goes out as the empty text.
    Platform::Value value = NodeQuery::AsText(
        model.GetAncestorValue(std::string(target.TreeNode), std::string(target.TreeColumn), screen->Parent));
    parameters.emplace_back(value.is_string() ? value.get<std::string>() : std::string());
  }
  Platform::Value options = {{"PageSize", -1}};
  auto command = BridgeCommand::CreateTokenQueryCommand(std::string(target.TypeName),
                                                        std::string(BridgeProtocol::RunMethod), parameters, options,
                                                        false);
  command->SetCallbacks(screen, std::move(callback));
  return RequestExecutor::Execute(command);
}

}  // namespace QuarnLib

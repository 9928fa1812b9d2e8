/*
 * Builds a toolbar by walking the fixed command entries and keeping the codes a node lists, then
 * sends each tap through RunCommand to the model. Show stores the model weakly before it makes the
 * buttons, so a tap finds the current one, or does nothing once it is gone. A handler's failure
 * ends in an alert.
 */
#include "shell/nodes/CommandTable.h"

#include <algorithm>

#include "platform/BarButtonItem.h"
#include "platform/Device.h"
#include "platform/NavigationController.h"
#include "platform/ViewController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/nodes/CommandTarget.h"
#include "shell/nodes/CommandTexts.h"
#include "shell/theme/ThemedControls.h"

namespace QuarnLib {

const std::vector<std::pair<int32_t, std::string>>& CommandTable::CommandIcons() {
  static const auto icons = [] {
    std::vector<std::pair<int32_t, std::string>> table;
    for (const auto& entry : CommandEntries) table.emplace_back(entry.Code, std::string(entry.IconName));
    return table;
  }();
  return icons;
}

const std::map<int32_t, std::string>& CommandTable::CommandMethods() {
  static const auto methods = [] {
    std::map<int32_t, std::string> table;
    for (const auto& entry : CommandEntries) table.emplace(entry.Code, std::string(entry.HandlerName));
    return table;
  }();
  return methods;
}

void CommandTable::Show(const std::shared_ptr<CommandTarget>& model, Platform::ViewController& screen,
                        const std::optional<std::vector<int32_t>>& actions) {
  auto navigation = screen.NavigationController();
  // An absent and an empty list both stop here, leaving the stored model and the old items
  // untouched.
  if (!actions || actions->empty()) {
    if (navigation) navigation->SetToolbarHidden(true, false);
    return;
  }
  model_ = model;
  if (navigation) navigation->SetToolbarHidden(false, false);
  auto space = Platform::BarButtonItem::System(Platform::BarButtonSystemItem::FixedSpace);
  space->SetWidth(10);
  // Before system version 11 the same spacer of width 10 follows each button, the last included.
  bool spaced = !Platform::Device::Current().CheckSystemVersion(11);
  // Weak, so the buttons do not keep the table alive; the table must already be owned by a
  // shared_ptr.
  std::weak_ptr<CommandTable> weak = std::static_pointer_cast<CommandTable>(shared_from_this());
  std::vector<std::shared_ptr<Platform::BarButtonItem>> items;
  for (const auto& [code, icon] : CommandIcons()) {
    // The table drives the loop: actions {4, 12} give button 12 first, then 4.
    if (std::find(actions->begin(), actions->end(), code) == actions->end()) continue;
    items.push_back(ToolbarButton::WithCode(
        icon,
        [weak](ToolbarButton& button) {
          if (auto table = weak.lock()) table->RunCommand(button);
        },
        code));
    if (spaced) items.push_back(space);
  }
  screen.SetToolbarItems(std::move(items), false);
}

void CommandTable::RunCommand(ToolbarButton& button) {
  try {
    auto model = Model();
    if (!model) return;
    auto method = CommandMethods().find(button.Code());
    if (method == CommandMethods().end())
      throw Platform::ArgumentError("no command has the code " + std::to_string(button.Code()));
    if (!model->HandlesCommand(button.Code())) return;
    model->RunCommandHandler(button.Code(), std::static_pointer_cast<ToolbarButton>(button.shared_from_this()));
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

}  // namespace QuarnLib

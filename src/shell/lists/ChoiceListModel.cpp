/*
 * Turns node names or plain titles into ChoiceItem rows and answers searches and tile requests for
 * them. Load passes the node's ChildNames through ChoicesForNodes into SetRows, and choosing a row
 * hands over to the screen's OpenChildNode. The static helpers keep no state, so other list models
 * can build and show choices the same way.
 */
#include "shell/lists/ChoiceListModel.h"

#include <nlohmann/json.hpp>

#include "records/TileItem.h"
#include "platform/Errors.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/lists/ChoiceItem.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeTitleWords.h"
#include "model/validation/TextCompare.h"

namespace QuarnLib {

std::vector<ObjectPtr> ChoiceListModel::ChoicesForNodes(const std::vector<std::string>& names,
                                                        const std::shared_ptr<ChildParameter>& parent) {
  std::vector<ObjectPtr> rows;
  int32_t id = 0;
  for (const auto& name : names) {
    auto node = NodeFactory::GetNode(name, parent);
    auto choice = std::make_shared<ChoiceItem>(node->Title, name);
    choice->Node = node;
    choice->Id = id++;
    rows.push_back(choice);
  }
  return rows;
}

std::vector<ObjectPtr> ChoiceListModel::ChoicesForTitles(const std::vector<std::string>& titles,
                                                         const std::vector<Platform::Value>& values) {
  std::vector<ObjectPtr> rows;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // Values pair with titles by position, and the last one repeats when they run out: three
    // titles with values A and B get A, B, B. The empty check must come first, since size() - 1
    // would wrap around at zero.
    Platform::Value value = values.empty() ? Platform::Value() : values[std::min(i, values.size() - 1)];
    auto choice = std::make_shared<ChoiceItem>(titles[i], std::move(value));
    choice->Id = static_cast<int32_t>(i);
    rows.push_back(choice);
  }
  return rows;
}

void ChoiceListModel::Load(const std::shared_ptr<ChildParameter>& parent) {
  auto screen = Screen();
  // Without child names this returns before SetRows, so rows set earlier stay as they are.
  if (!screen || !screen->Node || !screen->Node->ChildNames || screen->Node->ChildNames->empty()) return;
  SetRows(ChoicesForNodes(*screen->Node->ChildNames, parent));
}

void ChoiceListModel::OnRowSelected(int) {
  if (auto screen = Screen()) screen->OpenChildNode(false);
}

bool ChoiceListModel::ChoiceMatches(const ObjectPtr& item, const std::string& filter) {
  auto choice = std::dynamic_pointer_cast<ChoiceItem>(item);
  return choice && ContainsIgnoringCase(choice->Title.value_or(""), filter);
}

std::shared_ptr<TileItem> ChoiceListModel::ChoiceTile(const ObjectPtr& item, const std::optional<std::string>& image) {
  auto choice = std::dynamic_pointer_cast<ChoiceItem>(item);
  if (!choice) return nullptr;
  // The passed image counts only for a choice without a node.
  return std::make_shared<TileItem>(NodeTitleWords::Words(choice->Title), choice->Node ? choice->Node->ImageName : image,
                                    choice);
}

bool ChoiceListModel::Match(const ObjectPtr& item, const std::string& filter) { return ChoiceMatches(item, filter); }

std::shared_ptr<TileItem> ChoiceListModel::GetTileItem(int index) {
  auto item = GetItem(index);
  auto choice = std::dynamic_pointer_cast<ChoiceItem>(item);
  if (!choice) return nullptr;
  // ChoiceTile ignores the passed image when the choice has a node, so the default is looked up
  // only for rows without one.
  return ChoiceTile(item, choice->Node ? std::nullopt : DefaultRowImageName());
}

}  // namespace QuarnLib

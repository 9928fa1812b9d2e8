// The list model of a node that is a plain menu of choices: one ChoiceItem
// per name of the node's ChildNames, standing for the node of that name.
// Opening a row opens its node. The search matches the titles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class ChoiceItem;
class NodeDescriptor;

class ChoiceListModel : public BaseListModel {
 public:
  static constexpr const char* TypeName = "ChoiceListModel";

  // The node's choices, when its ChildNames list is not empty.
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // The row's node is opened (the screen's OpenChildNode).
  void OnRowSelected(int index) override;
  // The title contains the search text, ignoring case.
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  // The row's title and its node's image.
  std::shared_ptr<TileItem> GetTileItem(int index) override;

  // Choices for node names: each stands for the node the factory builds for
  // that name (with the parent argument given), titled with its title.
  static std::vector<ObjectPtr> ChoicesForNodes(const std::vector<std::string>& names,
                                                const std::shared_ptr<ChildParameter>& parent);
  // Choices for titles, each with the value of the same position in
  // `values` (or the last one when `values` has only one).
  static std::vector<ObjectPtr> ChoicesForTitles(const std::vector<std::string>& titles,
                                                 const std::vector<Platform::Value>& values);
  // A choice row's search and tile, for any model that lists choices: the
  // title contains the text; the title in words with its node's image (else
  // `image`). Not a choice: false, null.
  static bool ChoiceMatches(const ObjectPtr& item, const std::string& filter);
  static std::shared_ptr<TileItem> ChoiceTile(const ObjectPtr& item, const std::optional<std::string>& image);
};

}  // namespace QuarnLib

// One tab's cell in the strip: its title and its close button. Set up on
// first use; its close button closes the tab at the cell's tag.
#pragma once

#include <memory>

#include "platform/CollectionViewCell.h"
#include "shell/screens/TabEntry.h"

namespace Platform {
class Button;
class Label;
class TypeRegistry;
}  // namespace Platform

namespace QuarnLib {

class MultiTabScreenController;

class TabPageCollectionViewCell : public Platform::CollectionViewCell {
 public:
  static constexpr const char* TypeName = "TabPageCollectionViewCell";
  // The reuse identifier, and the interface file the cells come from.
  static constexpr const char* Key = "TabPageCell";
  static constexpr const char* NibName = "TabPageCollectionViewCell";
  static constexpr const char* CloseImageName = "close";

  using Platform::CollectionViewCell::CollectionViewCell;

  // Outlets.
  std::shared_ptr<Platform::Button> buttonClose;
  std::shared_ptr<Platform::Label> labelTitle;

  std::shared_ptr<MultiTabScreenController> Owner() const { return owner_.lock(); }
  void Update(const std::shared_ptr<MultiTabScreenController>& host, const TabEntry& entry, int index);

  static void Register(Platform::TypeRegistry& registry);

 private:
  std::weak_ptr<MultiTabScreenController> owner_;
  bool setUp_ = false;
};

}  // namespace QuarnLib

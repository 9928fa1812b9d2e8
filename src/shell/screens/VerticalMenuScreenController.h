// The screen inside a popup menu: the entries in a vertical collection view
// of rows as wide as the widest title (plus its icon) and at least 30 high,
// five points apart. It computes the size the popup needs.
#pragma once

#include <memory>

#include "platform/Geometry.h"
#include "shell/menus/MenuItem.h"
#include "shell/screens/OrientationScreenController.h"

namespace Platform {
class CollectionView;
}

namespace QuarnLib {

class VerticalMenuDataSource;

class VerticalMenuScreenController : public OrientationScreenController {
 public:
  static constexpr const char* TypeName = "VerticalMenuScreenController";
  static constexpr const char* MenuCellIdentifier = "MenuCell";
  static constexpr double RowHeight = 30;
  static constexpr double IconWidth = 30;
  static constexpr double IconSize = 20;
  static constexpr double Spacing = 5;

  // The menu of `items` (the menu's own list object), at least `minimumWidth` wide.
  static std::shared_ptr<VerticalMenuScreenController> Create(std::shared_ptr<MenuItemList> items,
                                                              double minimumWidth = 0);

  const std::shared_ptr<MenuItemList>& Items() const { return items_; }
  // Size of one entry row, and of the whole menu (the popup's content size).
  Platform::Size ItemSize;
  Platform::Size PreferredSize;
  const std::shared_ptr<Platform::CollectionView>& CollectionView() const { return collection_; }

  void ComputeMenuSize(double minimumWidth);
  void CreateMenuView();

  explicit VerticalMenuScreenController(std::shared_ptr<MenuItemList> items);

 protected:
  void AfterViewDidLoad() override;

 private:
  std::shared_ptr<MenuItemList> items_;
  std::shared_ptr<Platform::CollectionView> collection_;
  std::shared_ptr<VerticalMenuDataSource> dataSource_;
};

}  // namespace QuarnLib

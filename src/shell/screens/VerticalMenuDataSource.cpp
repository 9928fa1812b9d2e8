/*
 * Feeds a vertical menu's collection view from its controller's items and runs the action of the
 * chosen one. The controller is held weakly and looked up on each call: once it is gone the count
 * is 0, a cell comes back unfilled and a selection does nothing. Cells are reused, so their
 * contents are built anew for each request. An exception from an action is shown to the user here
 * and does not travel on into the collection view.
 */
#include "shell/screens/VerticalMenuDataSource.h"

#include <vector>

#include "colours/ColorHelper.h"
#include "platform/CollectionViewCell.h"
#include "platform/Errors.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "shell/theme/AlertHelper.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/Theme.h"
#include "shell/screens/VerticalMenuScreenController.h"

namespace QuarnLib {

using Screen = VerticalMenuScreenController;

int VerticalMenuDataSource::NumberOfSections(Platform::CollectionView&) { return 1; }

int VerticalMenuDataSource::NumberOfItems(Platform::CollectionView&, int) {
  auto controller = Controller();
  return controller ? static_cast<int>(controller->Items()->size()) : 0;
}

std::shared_ptr<Platform::CollectionViewCell> VerticalMenuDataSource::CellForItem(Platform::CollectionView& collection,
                                                                                 Platform::IndexPath path) {
  auto cell = std::dynamic_pointer_cast<Platform::CollectionViewCell>(
      collection.DequeueReusableCell(Screen::MenuCellIdentifier, path));
  if (!cell) throw Platform::InvalidCast("A menu cell must be a collection-view cell");
  auto controller = Controller();
  if (!controller) return cell;
  const MenuItem& item = *controller->Items()->at(static_cast<std::size_t>(path.Row));
  const Theme& theme = *QuarnLibApplication::Current()->Theme;

  auto content = cell->ContentView();
  // The loop runs over a copy, because each removal changes the list of subviews being walked.
  for (const auto& sub : std::vector<std::shared_ptr<Platform::View>>(content->Subviews())) sub->RemoveFromSuperview();

  double x = 0;
  if (!item.ImageName.empty()) {
    using ColorPicker::ColorHelper;
    auto image = ColorHelper::TintedImageA(item.ImageName, theme.BarTintColor);
    if (image) {
      const Platform::Size size = image->GetSize();
      // One side over IconSize is enough to resize the image to the square; a smaller image keeps
      // its size and is centred.
      if (size.Width > Screen::IconSize || size.Height > Screen::IconSize)
        image = ColorHelper::ResizeImage(image, {Screen::IconSize, Screen::IconSize});
    }
    // The icon view is added even when no image was found, so the title still starts at IconWidth;
    // only an entry without an image name starts at 0.
    auto icon = std::make_shared<Platform::ImageView>(Platform::Rect{0, 0, Screen::IconWidth, Screen::IconWidth});
    icon->SetImage(image);
    icon->SetContentMode(Platform::ContentMode::Center);
    content->AddSubview(icon);
    x = Screen::IconWidth;
  }
  const Platform::Size itemSize = controller->ItemSize;
  auto label = std::make_shared<Platform::Label>(Platform::Rect{x, 0, itemSize.Width - 2, itemSize.Height});
  label->SetBackgroundColor(Platform::Color::Clear());
  label->SetTextColor(theme.BarTintColor);
  label->SetTextAlignment(Platform::TextAlignment::Left);
  label->SetText(item.Title);
  label->SetFont(theme.MenuFont);
  cell->SetBackgroundColor(theme.BarColor);
  content->AddSubview(label);
  return cell;
}

void VerticalMenuDataSource::DidSelectItem(Platform::CollectionView&, Platform::IndexPath path) {
  try {
    auto controller = Controller();
    if (!controller) return;
    const auto& items = *controller->Items();
    // The row is checked against the present items, which may have changed since the cell was
    // drawn.
    if (path.Row < 0 || static_cast<std::size_t>(path.Row) >= items.size()) return;
    // The entry and its action are kept here: the action may close the menu.
    MenuItemPtr item = items[static_cast<std::size_t>(path.Row)];
    MenuItem::Handler action = item->Action;
    // An entry without an action is ignored.
    if (action) action(*item);
  } catch (const std::exception& error) {
    AlertHelper::ShowException(error);
  }
}

}  // namespace QuarnLib

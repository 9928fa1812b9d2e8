/*
 * Fills a reused cell with a tile: background, optional image, title and optional detail icon,
 * each subview found by its tag and created only when missing. The tile size is measured from the
 * screen's main view on first need and then kept in itemSize_, which BuildCell reads for its own
 * positions. After the view changes width, ResetItemSize has to be called before new sizes appear.
 */
#include "shell/grid/TileAdapter.h"

#include "colours/ColorHelper.h"
#include "records/NodeDescriptor.h"
#include "records/TileItem.h"
#include "platform/CollectionViewFlowLayout.h"
#include "platform/View.h"
#include "shell/lists/BaseListModel.h"
#include "shell/grid/GridMetrics.h"
#include "shell/screens/GridScreenController.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/ThemedControls.h"
#include "shell/theme/Theme.h"

namespace QuarnLib {

Platform::ColorPtr TileAdapter::GetRowColor(int row) {
  auto owner = Owner();
  auto application = QuarnLibApplication::Current();
  if (owner && row == owner->SelectedIndex && application && application->Theme)
    return application->Theme->AccentLightColor;
  return GridAdapter::GetRowColor(row);
}

std::shared_ptr<Platform::CollectionViewLayout> TileAdapter::Layout() {
  // Made on the first call and then shared, so later callers get the same layout object.
  if (!layout_) {
    layout_ = std::make_shared<Platform::CollectionViewFlowLayout>();
    layout_->SetSectionInset({15, 15, 15, 15});
  }
  return layout_;
}

Platform::Size TileAdapter::ItemSize() {
  if (!(itemSize_ == Platform::Size{})) return itemSize_;
  auto owner = Owner();
  auto main = owner ? owner->MainView() : nullptr;
  // Without a main view there is nothing to measure. The empty size is not stored, so a later call
  // can still succeed.
  if (!main) return {};
  TileGeometry geometry = GridMetrics::TileSizeFor(main->Bounds().Size.Width);
  columnCount_ = geometry.ColumnCount;
  // A width without room for a tile is not kept: the next ask measures again.
  if (geometry.TileWidth <= 0) return {0, GridMetrics::TileHeight};
  itemSize_ = {geometry.TileWidth, GridMetrics::TileHeight};
  return itemSize_;
}

void TileAdapter::BuildCell(Platform::View& content, int row) {
  auto owner = Owner();
  if (!owner || !owner->Data) return;
  const Platform::ColorPtr tile = GetRowColor(row);
  content.SetBackgroundColor(tile);
  auto item = owner->Data->GetTileItem(row);
  double x = 0;
  double width = ItemSize().Width;
  bool detail = owner->Node && owner->Node->ShowsDetailButton;
  // A model may give no tile item for a row; the tile then has an empty title and sets no image.
  if (item && item->ImageName && !item->ImageName->empty()) {
    auto image = std::dynamic_pointer_cast<ImageView>(content.ViewWithTag(ImageTag));
    if (!image) {
      image = std::make_shared<ImageView>(ImageTag, Platform::Rect{0, 0, 50, 50});
      content.AddSubview(image);
    }
    auto provider = std::dynamic_pointer_cast<RowImageProvider>(owner->Data);
    // Settled by the first tile that has an image and kept for the adapter's life. The provider is
    // still tested below, since the owner's Data can be replaced by a model without the operation.
    if (!hasRowImages_) hasRowImages_ = provider != nullptr;
    if (*hasRowImages_ && provider)
      image->SetImage(provider->GetRowImage(row));
    else
      image->SetImage(*item->ImageName, ShellImages::IconVariant);
    // The image takes 50 points and one more separates it from the title.
    x = 51;
  }
  std::string title = item ? item->Title.value_or("") : "";
  if (auto label = std::dynamic_pointer_cast<MetroLabel>(content.ViewWithTag(TitleTag))) {
    if (label->Text() != title) label->SetText(title);
  } else {
    // In a tile 327.5 wide with both image and detail icon, the title gets 327.5 - 51 - 50 = 226.5
    // points.
    double labelWidth = width - x - (detail ? 50 : 0);
    label = std::make_shared<MetroLabel>(TitleTag, Platform::Rect{x, 0, labelWidth, 50});
    content.AddSubview(label);
    label->SetText(title);
  }
  // The title stays readable on whatever colour the tiles have: dark text
  // on a light tile, white on a dark one.
  if (auto label = content.ViewWithTag(TitleTag); label && tile)
    if (auto text = std::dynamic_pointer_cast<MetroLabel>(label))
      text->SetTextColor(ColorPicker::ColorHelper::GetLuminance(*tile) > 0.5 ? Platform::Color::Black()
                                                                             : Platform::Color::White());
  // Uses the rightmost 50 points, the same strip that was held back from the title's width.
  if (detail) PlaceDetailIcon(content, {width - 50, 0, 50, 50}, ShellImages::TileDetailIconName, row);
}

}  // namespace QuarnLib

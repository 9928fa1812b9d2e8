/*
 * Sizes a popup menu from its entries and builds the collection view that shows them. Create
 * measures at once, so PreferredSize is known before the view loads; CreateMenuView later takes
 * the stored sizes for the layout and the frames. One data source object serves the collection as
 * both data source and delegate. Measuring reads the current theme's menu font, so the application
 * and its theme must exist before Create is called.
 */
#include "shell/screens/VerticalMenuScreenController.h"

#include <algorithm>

#include "platform/CollectionView.h"
#include "platform/CollectionViewCell.h"
#include "platform/CollectionViewFlowLayout.h"
#include "platform/Device.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"
#include "shell/screens/VerticalMenuDataSource.h"

namespace QuarnLib {

namespace {

// The platform's "never" content-inset adjustment.
constexpr int NeverAdjustInsets = 2;

}  // namespace

std::shared_ptr<VerticalMenuScreenController> VerticalMenuScreenController::Create(std::shared_ptr<MenuItemList> items,
                                                                                   double minimumWidth) {
  auto screen = std::make_shared<VerticalMenuScreenController>(std::move(items));
  screen->ComputeMenuSize(minimumWidth);
  return screen;
}

// A null list is replaced by a new empty one, so ComputeMenuSize can dereference items_ unchecked.
VerticalMenuScreenController::VerticalMenuScreenController(std::shared_ptr<MenuItemList> items)
    : items_(items ? std::move(items) : std::make_shared<MenuItemList>()) {}

void VerticalMenuScreenController::ComputeMenuSize(double minimumWidth) {
  const Platform::Font& font = QuarnLibApplication::Current()->Theme->MenuFont;
  double widest = 0;
  double height = RowHeight;
  for (const auto& item : *items_) {
    const double extra = item->ImageName.empty() ? 0 : IconWidth;
    const Platform::Size text = UIHelper::GetTextSize(item->Title, font);
    widest = std::max(widest, text.Width + extra);
    // One tall title raises every row, because the layout has a single item size.
    height = std::max(height, text.Height);
  }
  // The widest row gets 10 points of room before the minimum applies: a widest of 120 gives 130
  // for a minimum of 100, but 150 for a minimum of 150.
  const double width = widest + 10 > minimumWidth ? widest + 10 : minimumWidth;
  ItemSize = {width, height};
  // Converted to double before the subtraction below, since an unsigned n - 1 would wrap around
  // for an empty list.
  const double n = static_cast<double>(items_->size());
  // There is one gap fewer than there are rows: three rows of 30 give 10 + 90 + 10 = 110.
  PreferredSize = {width, 10 + n * height + Spacing * (n - 1)};
}

void VerticalMenuScreenController::AfterViewDidLoad() {
  OrientationScreenController::AfterViewDidLoad();
  CreateMenuView();
}

void VerticalMenuScreenController::CreateMenuView() {
  auto layout = std::make_shared<Platform::CollectionViewFlowLayout>();
  layout->SetScrollDirection(Platform::ScrollDirection::Vertical);
  layout->SetSectionInset({});
  layout->SetMinimumInteritemSpacing(Spacing);
  layout->SetMinimumLineSpacing(Spacing);
  layout->SetItemSize(ItemSize);

  const Platform::Rect frame{0, 0, PreferredSize.Width, PreferredSize.Height};
  auto view = View();
  view->SetFrame(frame);
  dataSource_ = std::make_shared<VerticalMenuDataSource>(SelfAs<VerticalMenuScreenController>());
  collection_ = std::make_shared<Platform::CollectionView>(frame, layout);
  collection_->SetDataSource(dataSource_);
  collection_->SetDelegate(dataSource_);
  collection_->SetBackgroundColor(QuarnLibApplication::Current()->Theme->BarColor);
  // The collection follows the screen's view when that is resized away from the computed frame.
  collection_->SetAutoresizingMask(Platform::Autoresizing::FlexibleWidth | Platform::Autoresizing::FlexibleHeight);
  if (Platform::Device::Current().CheckSystemVersion(13))
    collection_->SetContentInsetAdjustmentBehavior(NeverAdjustInsets);
  collection_->RegisterClassForCell([] { return std::make_shared<Platform::CollectionViewCell>(); },
                                    MenuCellIdentifier);
  view->AddSubview(collection_);
  collection_->ReloadData();
}

}  // namespace QuarnLib

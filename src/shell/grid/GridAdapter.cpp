/*
 * Turns a row into what the grid needs to show it, reading the screen and its list model afresh
 * through the weak owner. When the screen is gone the row count is 0 and a tap does nothing.
 * PlaceDetailIcon stores the row number in the icon's Data, and OnDetailTapped reads it back to
 * select that row, so the two must agree on its form.
 */
#include "shell/grid/GridAdapter.h"

#include <nlohmann/json.hpp>

#include "model/store/AppSettings.h"
#include "records/NodeDescriptor.h"
#include "platform/ValueConvert.h"
#include "platform/View.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/GridScreenController.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/ThemedControls.h"

namespace QuarnLib {

bool GridAdapter::IsImageColumn(std::string_view columnName) { return columnName.starts_with(ImageColumnMarker); }

GridAdapter::GridAdapter(const std::shared_ptr<GridScreenController>& owner) : owner_(owner) {}

int GridAdapter::Count() const {
  auto owner = Owner();
  return owner && owner->Data ? owner->Data->Count() : 0;
}

Platform::ColorPtr GridAdapter::GetRowColor(int) {
  auto application = QuarnLibApplication::Current();
  return application ? application->PanelColor() : Platform::Color::White();
}

int GridAdapter::SettingsPageSize() {
  auto application = QuarnLibApplication::Current();
  int size = application && application->Settings ? application->Settings->PageSize : 0;
  // 0 asks for all rows; so does a negative size, which the bridge must
  // never receive.
  return size > 0 ? size : -1;
}

void GridAdapter::OnDetailTapped(ImageView& sender) {
  // Checked before the owner is asked, so an icon with no whole number in Data throws even when
  // the screen has gone.
  if (!sender.Data.is_number_integer()) throw Platform::InvalidCast("the detail icon carries no row index");
  int row = Platform::ToInt32(sender.Data);
  if (auto owner = Owner()) owner->SelectRow(row);
}

void GridAdapter::PlaceDetailIcon(Platform::View& content, const Platform::Rect& frame, const char* iconName, int row) {
  auto icon = std::dynamic_pointer_cast<ImageView>(content.ViewWithTag(DetailTag));
  if (icon) {
    if (!(icon->Frame() == frame)) icon->SetFrame(frame);
  } else {
    // The cell owns the icon and the icon owns this handler, so a strong capture would let a cell
    // keep the adapter alive. shared_from_this needs the adapter to be held by a shared_ptr
    // already.
    std::weak_ptr<GridAdapter> weak = std::static_pointer_cast<GridAdapter>(shared_from_this());
    icon = std::make_shared<ImageView>(
        DetailTag,
        [weak](ImageView& view) {
          if (auto adapter = weak.lock()) adapter->OnDetailTapped(view);
        },
        frame);
    content.AddSubview(icon);
    icon->SetImage(iconName, ShellImages::IconVariant);
  }
  // Written on each call, not just at creation: a reused cell brings the icon of an earlier row,
  // and a tap would select that row.
  icon->Data = row;
  if (auto owner = Owner()) {
    std::string label = owner->RowButtonLabel();
    if (icon->AccessibilityLabel() != label) icon->SetAccessibilityLabel(std::move(label));
  }
}

}  // namespace QuarnLib

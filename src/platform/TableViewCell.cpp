/*
 * Builds a cell as a content view with a label inside it, and sizes both from the cell's bounds
 * and accessory at layout. The table passes itself and a row path to SetTable. A user tap reads
 * them back to select that row.
 */
#include "platform/TableViewCell.h"

#include "platform/Label.h"
#include "platform/TableView.h"

namespace Platform {

TableViewCell::TableViewCell(TableViewCellStyle, std::string reuseIdentifier)
    : View(Rect{0, 0, 320, 44}),
      reuseIdentifier_(std::move(reuseIdentifier)),
      content_(std::make_shared<View>(Rect{0, 0, 320, 44})),
      label_(std::make_shared<Label>(Rect{15, 0, 290, 44})) {
  AddSubview(content_);
  content_->AddSubview(label_);
}

void TableViewCell::SetAccessory(CellAccessory accessory) {
  Store(accessory_, accessory);
  SetNeedsLayout();
}

void TableViewCell::SetSelected(bool selected, bool) { Store(selected_, selected); }

void TableViewCell::LayoutSubviews() {
  Rect bounds = Bounds();
  // An accessory takes 20 off the right: at 320 wide the content view gets 300 and the label 270.
  double width = accessory_ != CellAccessory::None ? bounds.Width() - 20 : bounds.Width();
  content_->SetFrame(Rect{0, 0, width, bounds.Height()});
  label_->SetFrame(Rect{15, 0, width - 30, bounds.Height()});
}

bool TableViewCell::TakesUserTap() const {
  auto table = table_.lock();
  return !IsDisposed() && table && !table->IsDisposed() && table->AllowsSelection();
}

void TableViewCell::PerformUserTap(const Touch&) {
  if (auto table = table_.lock()) table->UserSelectRow(path_);
}

void TableViewCell::SetTable(const std::shared_ptr<Platform::TableView>& table, IndexPath path) {
  // Held weakly, because the table owns its cells and a strong pointer back would form a cycle.
  table_ = table;
  path_ = path;
}

}  // namespace Platform

/*
 * Remembers one selected row per component and asks its data source and delegate for everything
 * else at the moment it is needed. Without a data source there are no components or rows. Public
 * calls first pass CheckUsable.
 */
#include "platform/PickerView.h"

#include "platform/Errors.h"

namespace Platform {

PickerView::PickerView() : PickerView(Rect{0, 0, 320, 216}) {}

PickerView::PickerView(const Rect& frame) : View(frame) {}

void PickerView::SelectRow(int row, int component, bool) {
  CheckUsable();
  selected_[component] = row;
}

int PickerView::SelectedRow(int component) const {
  CheckUsable();
  auto it = selected_.find(component);
  return it == selected_.end() ? -1 : it->second;
}

// No counts or titles are cached here, so nothing needs refreshing, and the selection stays.
void PickerView::ReloadAllComponents() { CheckUsable(); }

int PickerView::NumberOfComponents() {
  CheckUsable();
  return dataSource_ ? dataSource_->NumberOfComponents(*this) : 0;
}

int PickerView::NumberOfRows(int component) {
  CheckUsable();
  return dataSource_ ? dataSource_->NumberOfRows(*this, component) : 0;
}

std::vector<std::string> PickerView::Titles(int component) {
  CheckUsable();
  std::vector<std::string> titles;
  int rows = NumberOfRows(component);
  // Without a delegate each row still gets an empty title, so indexes keep matching rows.
  for (int row = 0; row < rows; ++row) titles.push_back(delegate_ ? delegate_->TitleForRow(*this, row, component) : "");
  return titles;
}

void PickerView::UserSelectRow(int row, int component) {
  CheckUsable();
  if (row < 0 || row >= NumberOfRows(component)) throw ArgumentError("the picker has no row " + std::to_string(row));
  // The delegate may drop the last outside reference to this picker, so this one keeps it alive
  // until the call returns.
  auto keep = shared_from_this();
  selected_[component] = row;
  if (auto delegate = delegate_) delegate->DidSelectRow(*this, row, component);
}

void PickerView::ReleaseReferences() {
  dataSource_.reset();
  delegate_.reset();
}

}  // namespace Platform

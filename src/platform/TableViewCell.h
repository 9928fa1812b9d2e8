// A table cell: a content view holding a text label, an accessory and a
// selected state. Default layout: the content view is (0, 0, W - 20 with an
// accessory or W, row height), the text label (15, 0, content width - 30,
// row height). A tap on a cell (not on a control in it) selects its row.
#pragma once

#include <memory>
#include <string>

#include "platform/IndexPath.h"
#include "platform/View.h"

namespace Platform {

class Label;
class TableView;

class TableViewCell : public View {
 public:
  TableViewCell(TableViewCellStyle style, std::string reuseIdentifier);

  const std::shared_ptr<View>& ContentView() const { return Checked(content_); }
  const std::shared_ptr<Label>& TextLabel() const { return Checked(label_); }
  CellAccessory Accessory() const { return Checked(accessory_); }
  void SetAccessory(CellAccessory accessory);
  CellSelectionStyle SelectionStyle() const { return Checked(selectionStyle_); }
  void SetSelectionStyle(CellSelectionStyle style) { Store(selectionStyle_, style); }
  bool Selected() const { return Checked(selected_); }
  void SetSelected(bool selected, bool animated = false);
  const std::string& ReuseIdentifier() const { return reuseIdentifier_; }

  void LayoutSubviews() override;
  bool TakesUserTap() const override;
  void PerformUserTap(const Touch& touch) override;

  // Platform internals: the table showing the cell and the row it shows.
  void SetTable(const std::shared_ptr<Platform::TableView>& table, IndexPath path);
  std::shared_ptr<Platform::TableView> Table() const { return table_.lock(); }
  IndexPath Path() const { return path_; }

 private:
  std::string reuseIdentifier_;
  std::shared_ptr<View> content_;
  std::shared_ptr<Label> label_;
  CellAccessory accessory_ = CellAccessory::None;
  CellSelectionStyle selectionStyle_ = CellSelectionStyle::Default;
  bool selected_ = false;
  std::weak_ptr<Platform::TableView> table_;
  IndexPath path_;
};

}  // namespace Platform

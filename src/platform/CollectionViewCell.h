// A collection cell: a content view filling it (its subviews are found by
// tag), a selected state and a tag. A tap on a cell (not on a control in
// it) selects its item.
#pragma once

#include <memory>

#include "platform/CollectionReusableView.h"

namespace Platform {

class CollectionViewCell : public CollectionReusableView {
 public:
  CollectionViewCell();
  explicit CollectionViewCell(const Rect& frame);

  const std::shared_ptr<View>& ContentView() const { return Checked(content_); }
  bool Selected() const { return Checked(selected_); }
  void SetSelected(bool selected) { Store(selected_, selected); }

  void LayoutSubviews() override;
  bool TakesUserTap() const override;
  void PerformUserTap(const Touch& touch) override;

 private:
  std::shared_ptr<View> content_;
  bool selected_ = false;
};

}  // namespace Platform

// The table cell of the detail (form) screens: it can force the height of
// its text label; a title height of 0 leaves the platform's layout.
#pragma once

#include <string>

#include "platform/TableViewCell.h"

namespace QuarnLib {

class DetailTableViewCell : public Platform::TableViewCell {
 public:
  static constexpr const char* TypeName = "DetailTableViewCell";

  DetailTableViewCell(Platform::TableViewCellStyle style, std::string reuseIdentifier, double titleHeight = 0);

  double TitleHeight() const { return titleHeight_; }
  void SetTitleHeight(double height) { titleHeight_ = height; }

  void LayoutSubviews() override;

 private:
  double titleHeight_ = 0;
};

}  // namespace QuarnLib

/*
 * Runs the platform's cell layout first and then replaces the text label's height, so the forced
 * height is applied again on each pass.
 */
#include "shell/forms/DetailTableViewCell.h"

#include "platform/Label.h"

namespace QuarnLib {

DetailTableViewCell::DetailTableViewCell(Platform::TableViewCellStyle style, std::string reuseIdentifier,
                                         double titleHeight)
    : Platform::TableViewCell(style, std::move(reuseIdentifier)), titleHeight_(titleHeight) {}

void DetailTableViewCell::LayoutSubviews() {
  Platform::TableViewCell::LayoutSubviews();
  // A negative height is treated like 0. Otherwise position and width stay as laid out.
  if (titleHeight_ <= 0) return;
  const auto& label = TextLabel();
  Platform::Rect frame = label->Frame();
  label->SetFrame({frame.Origin.X, frame.Origin.Y, frame.Size.Width, titleHeight_});
}

}  // namespace QuarnLib

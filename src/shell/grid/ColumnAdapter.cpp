#include "shell/grid/ColumnAdapter.h"

#include <nlohmann/json.hpp>

#include "model/Constants.h"
#include "model/records/NodeDescriptor.h"
#include "model/records/ResultColumn.h"
#include "platform/ValueConvert.h"
#include "platform/View.h"
#include "shell/grid/GridFlowLayout.h"
#include "shell/grid/GridMetrics.h"
#include "shell/screens/GridScreenController.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/ThemedControls.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"
#include "shell/grid/ValueText.h"

namespace QuarnLib {

namespace {

std::shared_ptr<Theme> CurrentTheme() {
  auto application = QuarnLibApplication::Current();
  return application ? application->Theme : nullptr;
}

bool ShowsDetail(const std::shared_ptr<GridScreenController>& owner) {
  return owner && owner->Node && owner->Node->ShowsDetailButton;
}

template <class View>
std::shared_ptr<View> FindOrAdd(Platform::View& content, int tag, const Platform::Rect& frame, bool& added) {
  auto view = std::dynamic_pointer_cast<View>(content.ViewWithTag(tag));
  added = !view;
  if (!view) {
    view = std::make_shared<View>(tag, frame);
    content.AddSubview(view);
  } else if (!(view->Frame() == frame)) {
    view->SetFrame(frame);
  }
  return view;
}

}  // namespace

void ColumnAdapter::ResetItemSize() {
  GridAdapter::ResetItemSize();
  columnWidths_.clear();
}

Platform::ColorPtr ColumnAdapter::GetRowColor(int row) {
  auto owner = Owner();
  auto theme = CurrentTheme();
  if (!theme) return GridAdapter::GetRowColor(row);
  if (owner && row == owner->SelectedIndex) return theme->AccentLightColor;
  return row % 2 != 0 ? theme->OddRowColor : theme->EvenRowColor;
}

std::shared_ptr<Platform::CollectionViewLayout> ColumnAdapter::Layout() {
  if (!layout_) layout_ = std::make_shared<GridFlowLayout>();
  return layout_;
}

void ColumnAdapter::InitializeColumns() {
  if (!columnWidths_.empty()) return;
  auto owner = Owner();
  if (!owner || !owner->Data) return;
  auto& model = *owner->Data;
  formatters_ = model.ColumnFormatters();
  rowImageName_ = model.DefaultRowImageName();
  rowImageNames_ = std::dynamic_pointer_cast<RowImageNameProvider>(owner->Data);
  rowImages_ = std::dynamic_pointer_cast<RowImageProvider>(owner->Data);
  if (rowImageNames_) rowImageName_ = "";
  auto theme = CurrentTheme();
  std::map<std::string, bool> scalable;
  for (const auto& column : model.Columns()) {
    std::string name = column.Name.value_or("");
    if (IsImageColumn(name)) {
      columnWidths_[name] = static_cast<int>(ImageWidth);
      scalable[name] = false;
    } else if (column.SourceType == ShownSourceType) {
      Platform::Font font = theme ? theme->RowFont : Platform::Font::System(14);
      columnWidths_[name] = GridMetrics::WholePoints(UIHelper::GetSampleTextSize(column.Width, font).Width);
      scalable[name] = true;
    }
  }
  double viewWidth = owner->IsViewLoaded() ? owner->View()->Frame().Size.Width : 0;
  GridMetrics::ScaleToFill(columnWidths_, scalable, viewWidth);
}

Platform::Size ColumnAdapter::ItemSize() {
  if (!(itemSize_ == Platform::Size{})) return itemSize_;
  InitializeColumns();
  if (columnWidths_.empty()) return {};
  double width = 0;
  for (const auto& [name, columnWidth] : columnWidths_) width += columnWidth;
  if (ShowsDetail(Owner())) width += ImageWidth;
  if (rowImageName_) width += ImageWidth;
  return {width, RowHeight};
}

void ColumnAdapter::BuildHeader(Platform::View& header) {
  auto owner = Owner();
  if (!owner || !owner->Data) return;
  if (auto theme = CurrentTheme()) header.SetBackgroundColor(theme->BarColor);
  InitializeColumns();
  double x = 0;
  bool added = false;
  if (ShowsDetail(owner)) {
    FindOrAdd<RowHeaderLabel>(header, DetailTag, {0, 0, ImageWidth, RowHeight}, added);
    x = ImageWidth;
  }
  if (rowImageName_) {
    auto label = FindOrAdd<RowHeaderLabel>(header, ImageTag, {x, 0, ImageWidth, RowHeight}, added);
    label->SetText("");
    x += ImageWidth;
  }
  for (const auto& column : owner->Data->Columns()) {
    if (column.SourceType != ShownSourceType) continue;
    std::string name = column.Name.value_or("");
    auto width = columnWidths_.find(name);
    double w = width == columnWidths_.end() ? 0 : width->second;
    std::string caption = IsImageColumn(name) ? "" : column.Caption.value_or("");
    auto label = FindOrAdd<RowHeaderLabel>(header, column.Index + ColumnTagBase, {x, 0, w, RowHeight}, added);
    if (label->Text() != caption) label->SetText(caption);
    x += w;
  }
}

void ColumnAdapter::BuildCell(Platform::View& content, int row) {
  auto owner = Owner();
  if (!owner || !owner->Data) return;
  InitializeColumns();
  Platform::ColorPtr color = GetRowColor(row);
  if (!content.BackgroundColor() || !content.BackgroundColor()->Equals(*color)) content.SetBackgroundColor(color);
  double x = 0;
  if (ShowsDetail(owner)) {
    PlaceDetailIcon(content, {0, 0, ImageWidth, RowHeight}, ShellImages::RowDetailIconName, row);
    x = ImageWidth;
  }
  if (rowImageNames_) {
    auto cached = rowImageNameCache_.find(row);
    if (cached != rowImageNameCache_.end()) {
      rowImageName_ = cached->second;
    } else if (auto name = rowImageNames_->GetRowImageName(row); name && !name->empty()) {
      rowImageName_ = *name;
      rowImageNameCache_[row] = *name;
    }
  }
  bool added = false;
  if (rowImageName_ && !rowImageName_->empty()) {
    auto image = FindOrAdd<ImageView>(content, ImageTag, {x, 0, ImageWidth, RowHeight}, added);
    if (added) image->SetBackgroundColor(Platform::Color::Clear());
    if (rowImages_)
      image->SetImage(rowImages_->GetRowImage(row));
    else
      image->SetImage(*rowImageName_, ShellImages::IconVariant);
    x += ImageWidth;
  }
  Platform::Value values = owner->Data->GetRowValues(row);
  for (const auto& column : owner->Data->Columns()) {
    if (column.SourceType == HiddenSourceType) continue;
    std::string name = column.Name.value_or("");
    auto width = columnWidths_.find(name);
    // A column the header leaves out (no width) is left out of the row too.
    if (width == columnWidths_.end()) continue;
    const Platform::Value& value = values.contains(name) ? values[name] : Platform::Value();
    auto formatter = formatters_.find(name);
    std::string text = formatter != formatters_.end() ? formatter->second(value) : ValueText(value).value_or("");
    double w = width->second;
    Platform::Rect frame{x, 0, w, RowHeight};
    if (IsImageColumn(name)) {
      auto image = FindOrAdd<ImageView>(content, column.Index + ColumnTagBase, frame, added);
      if (added) image->SetBackgroundColor(Platform::Color::Clear());
      image->SetImage(text, ShellImages::IconVariant);
    } else {
      auto label = FindOrAdd<RowLabel>(content, column.Index + ColumnTagBase, frame, added);
      if (label->Text() != text) label->SetText(text);
    }
    x += w;
  }
}

}  // namespace QuarnLib

/*
 * Lays out a grid's header and rows from one shared set of column measurements, so that both put a
 * column at the same offset. InitializeColumns turns the model's columns into widths and running
 * start positions, and does nothing while the columns stay the same. ItemSize, BuildHeader and
 * BuildCell each call it before they read those arrays. Window then picks the columns near the
 * visible area by binary search in the start positions, and the build methods reuse, add or remove
 * tagged subviews for that range. Each build records its range, which lets VisibleAreaChanged
 * rebuild only the views whose range is out of date.
 */
#include "shell/grid/ColumnAdapter.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "model/Constants.h"
#include "records/NodeDescriptor.h"
#include "records/ResultColumn.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "platform/CollectionView.h"
#include "platform/CollectionViewCell.h"
#include "platform/CollectionViewLayoutAttributes.h"
#include "platform/TextRange.h"
#include "platform/ValueConvert.h"
#include "platform/View.h"
#include "shell/grid/GridFlowLayout.h"
#include "shell/grid/GridMetrics.h"
#include "shell/grid/GridView.h"
#include "shell/screens/GridScreenController.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/ThemedControls.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"
#include "shell/grid/ValueText.h"
#include "toolkit/DataTableHelpers.h"

namespace QuarnLib {

namespace {

// Null while there is no application object, so callers need a fallback for colours and font.
std::shared_ptr<Theme> CurrentTheme() {
  auto application = QuarnLibApplication::Current();
  return application ? application->Theme : nullptr;
}

bool ShowsDetail(const std::shared_ptr<GridScreenController>& owner) {
  return owner && owner->Node && owner->Node->ShowsDetailButton;
}

// A row's (or the header's) views by tag, read once per build: finding each
// column's view by walking the subviews would make a wide row quadratic.
class ViewsByTag {
 public:
  // A snapshot of the subviews at this moment: views added later in the same build must also go
  // through Add to be found.
  explicit ViewsByTag(Platform::View& content) {
    views_.reserve(content.Subviews().size());
    for (const auto& view : content.Subviews()) views_.emplace(view->Tag(), view);  // the first of a tag
  }
  std::shared_ptr<Platform::View> Find(int tag) const {
    auto found = views_.find(tag);
    return found == views_.end() ? nullptr : found->second;
  }
  void Add(int tag, std::shared_ptr<Platform::View> view) { views_.emplace(tag, std::move(view)); }

 private:
  std::unordered_map<int, std::shared_ptr<Platform::View>> views_;
};

// Looks up the view by tag and type, and makes it when there is none. `added` tells the caller
// that the view is new, so that set-up needed once, such as a clear background, is not repeated on
// reuse.
template <class View>
std::shared_ptr<View> FindOrAdd(Platform::View& content, ViewsByTag& views, int tag, const Platform::Rect& frame,
                                bool& added) {
  auto view = std::dynamic_pointer_cast<View>(views.Find(tag));
  added = !view;
  if (!view) {
    view = std::make_shared<View>(tag, frame);
    content.AddSubview(view);
    views.Add(tag, view);
  } else if (!(view->Frame() == frame)) {
    view->SetFrame(frame);
  }
  return view;
}

// A shown column's width in characters: at least its caption's, up to the
// widest a bridge makes a column. A bridge sizes a column by its values, so
// one that is NULL on every row of the page may come with width 0, and would
// vanish with its header.
int32_t ShownCharacters(const ResultColumn& column) {
  const std::size_t caption = Platform::Utf8::Length(column.Caption.value_or(""));
  // With width 0 and the caption "Amount" the result is 6; with width 12 it stays 12. Only the
  // caption is held to the maximum, and this happens before the cast, so a huge length cannot
  // overflow the 32-bit value.
  return std::max(column.Width, static_cast<int32_t>(std::min<std::size_t>(
                                    caption, Toolkit::DataTableHelpers::MaximumColumnWidth)));
}

// Two column lists that give the same widths and the same cells.
bool SameColumns(const std::vector<ResultColumn>& a, const std::vector<ResultColumn>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ResultColumn& x, const ResultColumn& y) {
    return x.Name == y.Name && x.Index == y.Index && x.Width == y.Width && x.SourceType == y.SourceType;
  });
}

}  // namespace

void ColumnAdapter::ResetItemSize() {
  GridAdapter::ResetItemSize();
  widths_.clear();
  // A count of zero is what forces the next InitializeColumns to measure, because both of its
  // early exits ask for a count above zero.
  widthCount_ = 0;
}

Platform::ColorPtr ColumnAdapter::GetRowColor(int row) {
  auto owner = Owner();
  auto theme = CurrentTheme();
  if (!theme) return GridAdapter::GetRowColor(row);
  // Selection is tested before the odd and even colours, so a selected row never shows its stripe.
  // Row 0 counts as even.
  if (owner && row == owner->SelectedIndex) return theme->AccentLightColor;
  return row % 2 != 0 ? theme->OddRowColor : theme->EvenRowColor;
}

std::shared_ptr<Platform::CollectionViewLayout> ColumnAdapter::Layout() {
  // Made on first request and kept, so each later call returns the same layout object.
  if (!layout_) layout_ = std::make_shared<GridFlowLayout>();
  return layout_;
}

void ColumnAdapter::InitializeColumns() {
  auto owner = Owner();
  if (!owner || !owner->Data) return;
  auto& model = *owner->Data;
  // A result table's columns are compared where they are: copying a wide
  // table's columns for every row laid out would cost more than the row.
  if (widthCount_ > 0 && model.ResultTable && !model.ResultTable->Columns.empty() &&
      SameColumns(model.ResultTable->Columns, measured_))
    return;
  std::vector<ResultColumn> columns = model.Columns();
  if (widthCount_ > 0 && SameColumns(columns, measured_)) return;
  // Positions and formatters are about to change, so no earlier layout counts any more. With the
  // records gone, VisibleAreaChanged treats every visible view as stale, even if its column range
  // is the same as before.
  laidOut_.clear();
  formatters_ = model.ColumnFormatters();
  rowImageName_ = model.DefaultRowImageName();
  rowImageNames_ = std::dynamic_pointer_cast<RowImageNameProvider>(owner->Data);
  rowImages_ = std::dynamic_pointer_cast<RowImageProvider>(owner->Data);
  // An empty name is still a set optional: LeadingWidth and the header test only whether it is set
  // and so keep room for the image column, while BuildCell looks up the name row by row.
  if (rowImageNames_) rowImageName_ = "";
  auto theme = CurrentTheme();
  Platform::Font font = theme ? theme->RowFont : Platform::Font::System(14);
  widths_.assign(columns.size(), NoWidth);
  widthCount_ = 0;
  std::vector<bool> scalable(columns.size(), false);
  // Widths by character count: the columns of a wide table share a few.
  std::unordered_map<int32_t, int> sampleWidths;
  for (size_t i = 0; i < columns.size(); ++i) {
    const ResultColumn& column = columns[i];
    // Image columns are recognised by name, ahead of the source type, and get a fixed width. They
    // are not marked scalable, so ScaleToFill is told to leave them out.
    if (IsImageColumn(column.Name.value_or(""))) {
      widths_[i] = static_cast<int>(ImageWidth);
    } else if (column.SourceType == ShownSourceType) {
      const int32_t characters = ShownCharacters(column);
      // The insertion succeeds only for a character count not seen before, so text is measured
      // once per distinct count: a thousand columns of 10 characters cost one measurement.
      auto [sample, added] = sampleWidths.try_emplace(characters);
      if (added) sample->second = GridMetrics::WholePoints(UIHelper::GetSampleTextSize(characters, font).Width);
      widths_[i] = sample->second;
      scalable[i] = true;
    } else {
      // Columns of another source type keep NoWidth and are not counted, so a model with only such
      // columns leaves the count at zero and ItemSize empty.
      continue;
    }
    ++widthCount_;
  }
  // The view is asked for its width only when it is already loaded; until then the width passed on
  // is 0.
  double viewWidth = owner->IsViewLoaded() ? owner->View()->Frame().Size.Width : 0;
  GridMetrics::ScaleToFill(widths_, scalable, viewWidth);
  // Must come before the loop below, because ShownWidth reads the source type from measured_.
  measured_ = std::move(columns);
  starts_.assign(1, 0);
  starts_.reserve(measured_.size() + 1);
  // Shown widths of 50, none and 80 give the starts 0, 50, 50, 130: the hidden column takes no
  // room, and the last entry is the total width that ItemSize uses.
  for (size_t i = 0; i < measured_.size(); ++i) starts_.push_back(starts_.back() + ShownWidth(i).value_or(0));
}

std::map<int32_t, int> ColumnAdapter::ColumnWidths() const {
  std::map<int32_t, int> widths;
  // Empty after ResetItemSize, since the loop runs over the cleared widths and not over the
  // columns kept from the last measurement.
  for (size_t i = 0; i < widths_.size(); ++i)
    if (widths_[i] != NoWidth) widths[measured_[i].Index] = widths_[i];
  return widths;
}

// The starts are counted from the first data column, so this offset has to be taken off when
// scroll positions are compared with them and added when the row's full width is worked out.
double ColumnAdapter::LeadingWidth() const {
  return (ShowsDetail(Owner()) ? ImageWidth : 0) + (rowImageName_ ? ImageWidth : 0);
}

ColumnAdapter::ColumnWindow ColumnAdapter::Window() const {
  size_t count = measured_.size();
  auto owner = Owner();
  auto grid = owner ? owner->GetGridView() : nullptr;
  // Without a grid there is no visible area to go by, so all columns are laid out. The size check
  // also protects the searches below, which step past the first entry of starts_.
  if (!grid || starts_.size() != count + 1) return {0, count};
  Platform::Rect visible = grid->Bounds();
  double left = visible.MinX() - LeadingWidth();
  double right = visible.MaxX() - LeadingWidth();
  // The columns that end after the left edge and start before the right one.
  auto first = static_cast<size_t>(std::upper_bound(starts_.begin() + 1, starts_.end(), left) - (starts_.begin() + 1));
  // With 1000 columns of 50 points and an area from 10000 to 10320, the first column is 200, as
  // 199 ends exactly at the left edge, and the end is 207, which starts at 10350. The margin of
  // 100 widens this to [100, 307).
  auto end = static_cast<size_t>(std::lower_bound(starts_.begin(), starts_.end() - 1, right) - starts_.begin());
  // Columns without room share a start, so with an empty visible area the second search can stop
  // before the first; this keeps the range from running backwards.
  end = std::max(first, end);
  // The margin is limited to `first` before it is subtracted, because an unsigned value below zero
  // would wrap to a huge index.
  return {first - std::min(first, ColumnsBeyondScreen), std::min(count, end + ColumnsBeyondScreen)};
}

void ColumnAdapter::VisibleAreaChanged(Platform::CollectionView& grid) {
  if (measured_.empty()) return;
  ColumnWindow window = Window();
  auto stale = [&](Platform::View& view) {
    auto found = laidOut_.find(&view);
    // A view is stale when it has no record or its range differs at all, even by one column. The
    // record is keyed by the view that was built: a cell's content view, or the header itself.
    return found == laidOut_.end() || !(found->second == window);
  };
  for (const auto& header : grid.VisibleSupplementaryViews(Platform::CollectionElementKind::SectionHeader))
    if (stale(*header)) BuildHeader(*header);
  for (const auto& cell : grid.VisibleCells())
    if (stale(*cell->ContentView())) BuildCell(*cell->ContentView(), cell->Path().Item());
}

std::optional<int> ColumnAdapter::ShownWidth(size_t place) const {
  // Both tests are needed: an image column gets a width by its name even when its source type is
  // hidden.
  if (measured_[place].SourceType == HiddenSourceType || widths_[place] == NoWidth) return std::nullopt;
  return widths_[place];
}

void ColumnAdapter::RemoveStaleColumns(Platform::View& content, const std::set<int>& tags) {
  // Collected first and removed afterwards, so that the list of subviews does not change while it
  // is walked. Views tagged below ColumnTagBase are left alone.
  std::vector<std::shared_ptr<Platform::View>> stale;
  for (const auto& view : content.Subviews())
    if (view->Tag() >= ColumnTagBase && !tags.count(view->Tag())) stale.push_back(view);
  for (const auto& view : stale) view->RemoveFromSuperview();
}

Platform::Size ColumnAdapter::ItemSize() {
  if (!(itemSize_ == Platform::Size{})) return itemSize_;
  // Has to run before LeadingWidth, which depends on the row image name set there. If no column
  // has a width, the size stays zero.
  InitializeColumns();
  if (widthCount_ == 0) return {};
  return {LeadingWidth() + starts_.back(), RowHeight};
}

// Also runs on a header that already has labels, which are then found by tag and adjusted. Columns
// that have left the window lose their labels at the end.
void ColumnAdapter::BuildHeader(Platform::View& header) {
  auto owner = Owner();
  if (!owner || !owner->Data) return;
  if (auto theme = CurrentTheme()) header.SetBackgroundColor(theme->BarColor);
  InitializeColumns();
  ViewsByTag views(header);
  double x = 0;
  bool added = false;
  if (ShowsDetail(owner)) {
    FindOrAdd<RowHeaderLabel>(header, views, DetailTag, {0, 0, ImageWidth, RowHeight}, added);
    x = ImageWidth;
  }
  if (rowImageName_) {
    auto label = FindOrAdd<RowHeaderLabel>(header, views, ImageTag, {x, 0, ImageWidth, RowHeight}, added);
    label->SetText("");
    x += ImageWidth;
  }
  std::set<int> tags;
  ColumnWindow window = Window();
  for (size_t i = window.First; i < window.End; ++i) {
    const ResultColumn& column = measured_[i];
    auto width = ShownWidth(i);
    if (!width) continue;
    std::string caption = IsImageColumn(column.Name.value_or("")) ? "" : column.Caption.value_or("");
    // The same offset formula as in BuildCell; changing one without the other would shift captions
    // against their values.
    Platform::Rect frame{x + starts_[i], 0, static_cast<double>(*width), RowHeight};
    auto label = FindOrAdd<RowHeaderLabel>(header, views, column.Index + ColumnTagBase, frame, added);
    if (label->Text() != caption) label->SetText(caption);
    tags.insert(column.Index + ColumnTagBase);
  }
  RemoveStaleColumns(header, tags);
  laidOut_[&header] = window;
}

// The content may be new or may have shown another row before, so whatever depends on the row is
// set again or compared here.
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
  ViewsByTag views(content);
  bool added = false;
  if (rowImageName_ && !rowImageName_->empty()) {
    auto image = FindOrAdd<ImageView>(content, views, ImageTag, {x, 0, ImageWidth, RowHeight}, added);
    if (added) image->SetBackgroundColor(Platform::Color::Clear());
    if (rowImages_)
      image->SetImage(rowImages_->GetRowImage(row));
    else
      image->SetImage(*rowImageName_, ShellImages::IconVariant);
    x += ImageWidth;
  }
  ColumnWindow window = Window();
  // Only the window's columns are asked for, so the values are counted from its start: with First
  // at 100, column 103 reads values[3].
  std::vector<Platform::Value> values = owner->Data->GetColumnValues(
      row, std::span<const ResultColumn>(measured_).subspan(window.First, window.End - window.First), window.First);
  // A database row tells NULL from an empty text: NULL shows as a dimmed mark.
  const bool databaseRow = std::dynamic_pointer_cast<ResultRowItem>(owner->Data->GetItem(row)) != nullptr;
  std::set<int> tags;
  for (size_t i = window.First; i < window.End; ++i) {
    const ResultColumn& column = measured_[i];
    auto width = ShownWidth(i);
    if (!width) continue;
    std::string name = column.Name.value_or("");
    const Platform::Value& value = values[i - window.First];
    auto formatter = formatters_.find(name);
    // The mark is for NULLs that nothing else handles. A column with its own formatter passes the
    // null to it, and an image column never shows the mark.
    const bool nullMark = databaseRow && value.is_null() && formatter == formatters_.end() && !IsImageColumn(name);
    std::string text = formatter != formatters_.end() ? formatter->second(value)
                       : nullMark                     ? std::string(NullMark)
                                                      : CellText(value, column.TypeName).value_or("");
    Platform::Rect frame{x + starts_[i], 0, static_cast<double>(*width), RowHeight};
    int tag = column.Index + ColumnTagBase;
    if (IsImageColumn(name)) {
      auto image = FindOrAdd<ImageView>(content, views, tag, frame, added);
      if (added) image->SetBackgroundColor(Platform::Color::Clear());
      // In an image column the cell's text is used as the image's name.
      image->SetImage(text, ShellImages::IconVariant);
    } else {
      auto label = FindOrAdd<RowLabel>(content, views, tag, frame, added);
      if (label->Text() != text) label->SetText(text);
      // Set on every build and not just for NULL, because a reused label may still be dimmed from
      // the row it showed before.
      label->SetEnabled(!nullMark);
    }
    tags.insert(tag);
  }
  // Runs last, when the tag set holds every column just placed: what is left over belongs to
  // columns outside the window or no longer shown.
  RemoveStaleColumns(content, tags);
  laidOut_[&content] = window;
}

}  // namespace QuarnLib

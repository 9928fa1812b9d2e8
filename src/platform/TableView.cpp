/*
 * Lays out sectioned rows and keeps cells only for those that meet the bounds. Changes do no work
 * at once: they set the reload, measure or visible flag and ask for layout, and AnswerPending does
 * the work at layout or when a query needs a fresh answer. Measuring asks the data source and
 * delegate for counts, titles and heights, and the visible pass then fetches cells, recycling
 * those that scrolled out through pools keyed by reuse identifier. Calls that could ask for more
 * work while it is under way run under a depth counter, which makes AnswerPending return at once.
 */
#include "platform/TableView.h"

#include <algorithm>

#include "platform/DepthScope.h"
#include "platform/Errors.h"
#include "platform/TableViewCell.h"

namespace Platform {

namespace {
constexpr double DefaultRowHeight = 44;
constexpr double TitledHeaderHeight = 28;
}  // namespace

TableView::TableView(const Rect& frame, TableViewStyle style) : ScrollView(frame), style_(style) {}

void TableView::SetDataSource(std::shared_ptr<TableViewDataSource> dataSource) {
  Store(dataSource_, std::move(dataSource));
  ReloadData();
}

void TableView::SetDelegate(std::shared_ptr<TableViewDelegate> delegate) {
  Store(delegate_, std::move(delegate));
  // Header and row heights come from the delegate, so the old measurements no longer hold; the
  // counts are asked again with them.
  needsMeasure_ = true;
  SetNeedsLayout();
}

void TableView::ReloadData() {
  CheckUsable();
  needsReload_ = true;
  SetNeedsLayout();
}

void TableView::SetEditing(bool editing, bool) {
  CheckUsable();
  if (editing_ == editing) return;
  editing_ = editing;
  // The rows show their editing state anew.
  ReloadData();
}

void TableView::SetTableFooterView(std::shared_ptr<View> view) {
  Store(footer_, std::move(view));
  needsMeasure_ = true;
  SetNeedsLayout();
}

void TableView::BoundsDidChange(const Rect& oldBounds) {
  ScrollView::BoundsDidChange(oldBounds);
  // A scroll moves only the origin and needs just a new visible pass. A new size also changes the
  // footer and content widths, so it measures again.
  if (Bounds().Size != oldBounds.Size) needsMeasure_ = true;
  needsVisible_ = true;
  SetNeedsLayout();
}

void TableView::LayoutSubviews() {
  ScrollView::LayoutSubviews();
  AnswerPending();
}

// Brings the table up to date, from layout or from a query. Inside a callback it does nothing, so
// a query made there reads the last finished state rather than starting a nested reload. After
// four rounds it stops even if callbacks keep asking; the flags stay set for the next call.
void TableView::AnswerPending() {
  if (callbacks_ > 0 || IsDisposed()) return;
  auto keep = shared_from_this();
  // A callback may ask for more (a reload, a scroll): answer until calm.
  for (int round = 0; round < 4 && (needsReload_ || needsMeasure_ || needsVisible_); ++round) {
    if (needsReload_) Reload();
    else if (needsMeasure_) MeasureRows();
    if (needsVisible_) UpdateVisibleCells();
  }
}

void TableView::Reload() {
  // Cleared before any callback runs, so a ReloadData made during this reload sets it again and
  // gets its own round.
  needsReload_ = false;
  // Every visible cell goes idle (it stays in place until the reload ends, so
  // a cell handed back unchanged keeps its state).
  auto previous = std::move(visible_);
  visible_.clear();
  // Pooled in path order and dequeued from the front, so with empty pools and one identifier each
  // row tends to get its former cell back.
  for (const auto& [path, cell] : previous) idle_[cell->ReuseIdentifier()].push_back(cell);
  selected_.clear();
  MeasureRows();
  UpdateVisibleCells();
  // Cells that were not handed out again leave the view now but stay in their pool for later rows.
  for (const auto& [path, cell] : previous) {
    bool shown = std::any_of(visible_.begin(), visible_.end(), [&](const auto& v) { return v.second == cell; });
    if (!shown && !cell->IsDisposed() && cell->Superview().get() == this) cell->RemoveFromSuperview();
  }
}

// Builds the sections in a local list and swaps them in when complete, so a callback that queries
// the table never sees a half-filled one. All row counts are asked first, then titles and header
// heights, then row heights. Negative counts are taken as zero.
void TableView::MeasureRows() {
  needsMeasure_ = false;
  std::vector<Section> sections;
  auto dataSource = dataSource_;
  auto delegate = delegate_;
  if (dataSource) {
    DepthScope scope(callbacks_);
    int count = dataSource->NumberOfSections(*this);
    sections.resize(static_cast<std::size_t>(std::max(0, count)));
    for (std::size_t s = 0; s < sections.size(); ++s)
      sections[s].Rows = std::max(0, dataSource->NumberOfRows(*this, static_cast<int>(s)));
    for (std::size_t s = 0; s < sections.size(); ++s) {
      int section = static_cast<int>(s);
      sections[s].Title = dataSource->TitleForHeader(*this, section);
      std::optional<double> height = delegate ? delegate->HeightForHeader(*this, section) : std::nullopt;
      // The delegate's height wins, even for an untitled section; without one, a title gets the
      // default height and no title gets none.
      sections[s].HeaderHeight = height ? *height : (sections[s].Title ? TitledHeaderHeight : 0);
    }
    for (std::size_t s = 0; s < sections.size(); ++s)
      for (int r = 0; r < sections[s].Rows; ++r) {
        std::optional<double> height =
            delegate ? delegate->HeightForRow(*this, IndexPath{static_cast<int>(s), r}) : std::nullopt;
        sections[s].RowHeights.push_back(height ? *height : DefaultRowHeight);
      }
  }
  // Stacks the sections from the top. With titled headers of 28 and three rows of 44, the first
  // section fills 0 to 160 and the second has Top 160.
  double y = 0;
  for (auto& section : sections) {
    section.Top = y;
    y += section.HeaderHeight;
    for (double h : section.RowHeights) y += h;
  }
  sections_ = std::move(sections);
  double footer = 0;
  if (footer_ && !footer_->IsDisposed()) {
    footer = footer_->Frame().Height();
    footer_->SetFrame(Rect{0, y, Bounds().Width(), footer});
    if (footer_->Superview().get() != this) AddSubview(footer_);
  }
  SetContentSize(Size{Bounds().Width(), y + footer});
  needsVisible_ = true;
}

bool TableView::ValidPath(IndexPath path) const {
  return path.Section >= 0 && path.Section < static_cast<int>(sections_.size()) && path.Row >= 0 &&
         path.Row < sections_[static_cast<std::size_t>(path.Section)].Rows;
}

// Adds up the heights above the row: Top 160, a header of 28 and two rows of 44 put row 2 at y
// 276. An unknown path gives an empty rectangle.
Rect TableView::RectForRow(IndexPath path) {
  AnswerPending();
  if (!ValidPath(path)) return Rect{};
  const auto& section = sections_[static_cast<std::size_t>(path.Section)];
  double y = section.Top + section.HeaderHeight;
  for (int r = 0; r < path.Row; ++r) y += section.RowHeights[static_cast<std::size_t>(r)];
  return Rect{0, y, Bounds().Width(), section.RowHeights[static_cast<std::size_t>(path.Row)]};
}

Rect TableView::RectForHeader(int section) {
  AnswerPending();
  if (section < 0 || section >= static_cast<int>(sections_.size())) return Rect{};
  const auto& s = sections_[static_cast<std::size_t>(section)];
  return Rect{0, s.Top, Bounds().Width(), s.HeaderHeight};
}

// Matches the cells to the rows that meet the bounds. Rows that stay keep their cell and only get
// a new frame; the data source is asked for the others.
void TableView::UpdateVisibleCells() {
  needsVisible_ = false;
  Rect visibleRect = Bounds();
  std::vector<std::pair<IndexPath, Rect>> wanted;
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    double y = sections_[s].Top + sections_[s].HeaderHeight;
    for (int r = 0; r < sections_[s].Rows; ++r) {
      Rect row{0, y, visibleRect.Width(), sections_[s].RowHeights[static_cast<std::size_t>(r)]};
      if (row.Intersects(visibleRect)) wanted.emplace_back(IndexPath{static_cast<int>(s), r}, row);
      y += row.Height();
    }
  }
  // Rows that left give up their cells before new ones are fetched, so the data source can dequeue
  // those cells in this same pass.
  for (auto it = visible_.begin(); it != visible_.end();) {
    bool keep = std::any_of(wanted.begin(), wanted.end(), [&](const auto& w) { return w.first == it->first; });
    if (keep) {
      ++it;
      continue;
    }
    Idle(it->second);
    it = visible_.erase(it);
  }
  auto self = SelfAs<TableView>();
  for (const auto& [path, frame] : wanted) {
    auto found = visible_.find(path);
    if (found != visible_.end()) {
      found->second->SetFrame(frame);
      continue;
    }
    auto dataSource = dataSource_;
    if (!dataSource) break;
    std::shared_ptr<TableViewCell> cell;
    {
      DepthScope scope(callbacks_);
      cell = dataSource->CellForRow(*this, path);
    }
    if (!cell) throw InvalidOperation("the table's data source returned no cell for row " + path.ToText());
    // A shown cell must be in no pool, or it could be handed out for a second row. This also
    // covers a data source that returns a pooled cell without dequeuing it.
    for (auto& [id, pool] : idle_) std::erase(pool, cell);
    cell->SetTable(self, path);
    cell->SetFrame(frame);
    cell->SetSelected(selected_.count(path) != 0);
    if (cell->Superview().get() != this) AddSubview(cell);
    visible_[path] = cell;
    if (editing_) {
      DepthScope scope(callbacks_);
      dataSource->CanMoveRow(*this, path);
      if (auto delegate = delegate_) delegate->EditingStyleForRow(*this, path);
    }
  }
}

void TableView::Idle(const std::shared_ptr<TableViewCell>& cell) {
  idle_[cell->ReuseIdentifier()].push_back(cell);
  if (!cell->IsDisposed() && cell->Superview().get() == this) cell->RemoveFromSuperview();
}

// Hands over the cell that has waited longest under the identifier and takes it out of the pool.
// Null means the pool is empty and the caller must make a cell.
std::shared_ptr<TableViewCell> TableView::DequeueReusableCell(const std::string& identifier) {
  CheckUsable();
  auto it = idle_.find(identifier);
  if (it == idle_.end() || it->second.empty()) return nullptr;
  auto cell = it->second.front();
  it->second.erase(it->second.begin());
  return cell;
}

int TableView::NumberOfSections() {
  CheckUsable();
  AnswerPending();
  return static_cast<int>(sections_.size());
}

int TableView::NumberOfRows(int section) {
  CheckUsable();
  AnswerPending();
  if (section < 0 || section >= static_cast<int>(sections_.size())) return 0;
  return sections_[static_cast<std::size_t>(section)].Rows;
}

std::optional<std::string> TableView::HeaderTitle(int section) {
  CheckUsable();
  AnswerPending();
  if (section < 0 || section >= static_cast<int>(sections_.size())) return std::nullopt;
  return sections_[static_cast<std::size_t>(section)].Title;
}

std::vector<IndexPath> TableView::IndexPathsForVisibleRows() {
  CheckUsable();
  AnswerPending();
  std::vector<IndexPath> paths;
  for (const auto& [path, cell] : visible_) paths.push_back(path);
  return paths;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::VisibleCells() {
  CheckUsable();
  AnswerPending();
  std::vector<std::shared_ptr<TableViewCell>> cells;
  for (const auto& [path, cell] : visible_) cells.push_back(cell);
  return cells;
}

// Null also for a valid row that is out of view, since only visible rows have cells.
std::shared_ptr<TableViewCell> TableView::CellForRow(IndexPath path) {
  CheckUsable();
  AnswerPending();
  auto it = visible_.find(path);
  return it == visible_.end() ? nullptr : it->second;
}

// Records the selection even for a row with no cell; UpdateVisibleCells applies it when the row
// scrolls in. The delegate is not told.
void TableView::SetCellSelected(IndexPath path, bool selected) {
  if (selected) selected_.insert(path);
  else selected_.erase(path);
  if (auto it = visible_.find(path); it != visible_.end()) it->second->SetSelected(selected);
}

void TableView::SelectRow(IndexPath path, bool, TableScrollPosition position) {
  CheckUsable();
  if (!(editing_ && multipleDuringEditing_))
    for (auto other : std::set<IndexPath>(selected_))
      if (other != path) SetCellSelected(other, false);
  SetCellSelected(path, true);
  if (position != TableScrollPosition::None && ValidPath(path)) SetContentOffset(OffsetFor(RectForRow(path), position));
}

void TableView::DeselectRow(IndexPath path, bool) {
  CheckUsable();
  SetCellSelected(path, false);
}

std::optional<IndexPath> TableView::IndexPathForSelectedRow() const {
  CheckUsable();
  if (selected_.empty()) return std::nullopt;
  // The set is ordered, so with several rows selected this is the first by path, not the latest
  // chosen.
  return *selected_.begin();
}

std::vector<IndexPath> TableView::IndexPathsForSelectedRows() const {
  CheckUsable();
  return std::vector<IndexPath>(selected_.begin(), selected_.end());
}

// Gives the clamped offset that brings the row to the asked position. For a row from 500 to 544 in
// a 400 high view, Top gives 500, Middle 322 and Bottom 144. None moves just far enough to show
// the row, and not at all when it is fully in view.
Point TableView::OffsetFor(const Rect& row, TableScrollPosition position) {
  Rect bounds = Bounds();
  double y = bounds.Y();
  switch (position) {
    case TableScrollPosition::Top: y = row.MinY(); break;
    case TableScrollPosition::Middle: y = row.MidY() - bounds.Height() / 2; break;
    case TableScrollPosition::Bottom: y = row.MaxY() - bounds.Height(); break;
    case TableScrollPosition::None:
      if (row.MinY() < bounds.MinY()) y = row.MinY();
      else if (row.MaxY() > bounds.MaxY()) y = row.MaxY() - bounds.Height();
      break;
  }
  return ClampOffset(Point{bounds.X(), y});
}

void TableView::ScrollToRow(IndexPath path, TableScrollPosition position, bool) {
  CheckUsable();
  // Settles a pending reload first, so the path is checked against the new counts.
  AnswerPending();
  if (!ValidPath(path)) throw ArgumentError("the table has no row " + path.ToText());
  SetContentOffset(OffsetFor(RectForRow(path), position));
}

// Selects as a tap does, with delegate calls, unlike SelectRow. While editing, a tap toggles the
// one row, and only if multiple selection is on. Otherwise the other rows are deselected first,
// each with its own call, and a tap on a row already selected still sends DidSelectRow. The state
// changes before each call, so the delegate reads the new selection.
void TableView::UserSelectRow(IndexPath path) {
  CheckUsable();
  AnswerPending();
  if (!allowsSelection_ || !ValidPath(path)) return;
  if (editing_ && !multipleDuringEditing_) return;
  auto keep = shared_from_this();
  auto delegate = delegate_;
  if (editing_) {
    bool selected = selected_.count(path) != 0;
    SetCellSelected(path, !selected);
    if (delegate) {
      DepthScope scope(callbacks_);
      if (selected) delegate->DidDeselectRow(*this, path);
      else delegate->DidSelectRow(*this, path);
    }
    return;
  }
  for (auto other : std::set<IndexPath>(selected_)) {
    if (other == path) continue;
    SetCellSelected(other, false);
    if (delegate) {
      DepthScope scope(callbacks_);
      delegate->DidDeselectRow(*this, other);
    }
  }
  SetCellSelected(path, true);
  if (delegate) {
    DepthScope scope(callbacks_);
    delegate->DidSelectRow(*this, path);
  }
}

namespace {
// Where a row ends up when the row at `from` moves to `to`.
IndexPath Remap(IndexPath path, IndexPath from, IndexPath to) {
  if (path == from) return to;
  // `to` counts with the moved row already taken out, so the gap closes first and a place opens
  // after. Moving row 1 to 3 in one section turns row 2 into 1 and row 3 into 2, while row 4 drops
  // to 3 and returns to 4.
  if (path.Section == from.Section && path.Row > from.Row) --path.Row;
  if (path.Section == to.Section && path.Row >= to.Row) ++path.Row;
  return path;
}
}  // namespace

bool TableView::UserMoveRow(IndexPath from, IndexPath to) {
  CheckUsable();
  AnswerPending();
  auto dataSource = dataSource_;
  if (!editing_ || !dataSource || !ValidPath(from)) return false;
  if (to.Section < 0 || to.Section >= static_cast<int>(sections_.size())) return false;
  // The last place allowed is after the final row: with five rows that is 4 within the same
  // section, where the row itself leaves first, and 5 when it comes from another.
  int limit = sections_[static_cast<std::size_t>(to.Section)].Rows - (to.Section == from.Section ? 1 : 0);
  if (to.Row < 0 || to.Row > limit) return false;
  {
    DepthScope scope(callbacks_);
    if (!dataSource->CanMoveRow(*this, from)) return false;
  }
  // Moves the row in the table's own records instead of reloading, so its height, the cells and
  // the selection all follow it to the new paths.
  auto& source = sections_[static_cast<std::size_t>(from.Section)];
  double height = source.RowHeights[static_cast<std::size_t>(from.Row)];
  source.RowHeights.erase(source.RowHeights.begin() + from.Row);
  --source.Rows;
  auto& target = sections_[static_cast<std::size_t>(to.Section)];
  target.RowHeights.insert(target.RowHeights.begin() + to.Row, height);
  ++target.Rows;
  std::map<IndexPath, std::shared_ptr<TableViewCell>> moved;
  auto self = SelfAs<TableView>();
  for (auto& [path, cell] : visible_) {
    IndexPath now = Remap(path, from, to);
    cell->SetTable(self, now);
    moved[now] = cell;
  }
  visible_ = std::move(moved);
  std::set<IndexPath> selected;
  for (const auto& path : selected_) selected.insert(Remap(path, from, to));
  selected_ = std::move(selected);
  needsMeasure_ = false;
  double y = 0;
  for (auto& section : sections_) {
    section.Top = y;
    y += section.HeaderHeight;
    for (double h : section.RowHeights) y += h;
  }
  needsVisible_ = true;
  SetNeedsLayout();
  {
    // The depth keeps AnswerPending from fetching cells by the new paths while the data source is
    // still reordering its data.
    DepthScope scope(callbacks_);
    dataSource->MoveRow(*this, from, to);
  }
  for (auto& [path, cell] : visible_) cell->SetFrame(RectForRow(path));
  return true;
}

void TableView::ReleaseReferences() {
  ScrollView::ReleaseReferences();
  dataSource_.reset();
  delegate_.reset();
}

}  // namespace Platform

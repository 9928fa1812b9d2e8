// Table and collection views: the order of data-source calls, reuse,
// selection by code and by the user, moves, visible cells only, the custom
// layout protocol, and taps on cells against taps on controls in cells.
#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/Button.h"
#include "platform/CollectionView.h"
#include "platform/CollectionViewCell.h"
#include "platform/CollectionViewFlowLayout.h"
#include "platform/Errors.h"
#include "platform/Label.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/TouchRouter.h"
#include "platform/Window.h"

using namespace Platform;
using UiTests::CallLog;

namespace {

// Writes a path as "section.row", so {1, 2} appears in the log as "1.2".
std::string P(IndexPath path) { return path.ToText(); }

// Two sections: "Fruit" with 2 rows, an untitled one with `rows` rows.
class Rows : public TableViewDataSource, public TableViewDelegate {
 public:
  // The log belongs to the fixture and is held here as a plain pointer.
  explicit Rows(CallLog* log) : log_(log) {}
  int rows = 3;
  // The answer CanMoveRow gives; a test may change it while the table is in use.
  bool movable = true;
  // Holds the cells that had to be created because none was idle. Its size tells how far the table
  // reused cells.
  std::vector<std::shared_ptr<TableViewCell>> made;

  // The comma operator writes the log entry first and then yields the count. The methods below log
  // before they answer as well, so the log keeps the order in which the table asked.
  int NumberOfSections(TableView&) override { return Log("sections"), 2; }
  int NumberOfRows(TableView&, int section) override {
    Log("rows " + std::to_string(section));
    return section == 0 ? 2 : rows;
  }
  std::optional<std::string> TitleForHeader(TableView&, int section) override {
    Log("title " + std::to_string(section));
    // An untitled section combined with no height from HeightForHeader ends up with a header of
    // height 0, while "Fruit" gets the default of 28.
    return section == 0 ? std::optional<std::string>("Fruit") : std::nullopt;
  }
  std::optional<double> HeightForHeader(TableView&, int section) override {
    Log("header height " + std::to_string(section));
    return std::nullopt;
  }
  std::optional<double> HeightForRow(TableView&, IndexPath path) override {
    Log("height " + P(path));
    // Section 0 leaves its rows to the default height of 44, and section 1 asks for 100. Having
    // two different heights makes a wrong row offset visible in the tests.
    return path.Section == 1 ? std::optional<double>(100) : std::nullopt;
  }
  std::shared_ptr<TableViewCell> CellForRow(TableView& table, IndexPath path) override {
    Log("cell " + P(path));
    // An idle cell is tried first and a new one is made if there is none. The text is set in both
    // cases, because a reused cell still carries the text of the row it served before.
    auto cell = table.DequeueReusableCell("row");
    if (!cell) {
      cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "row");
      made.push_back(cell);
    }
    cell->TextLabel()->SetText("row " + P(path));
    return cell;
  }
  bool CanMoveRow(TableView&, IndexPath path) override {
    Log("can move " + P(path));
    return movable;
  }
  // The move is logged and nothing is reordered, since the rows have no content of their own
  // beyond their path.
  void MoveRow(TableView&, IndexPath from, IndexPath to) override { Log("move " + P(from) + " to " + P(to)); }
  CellEditingStyle EditingStyleForRow(TableView&, IndexPath path) override {
    Log("editing style " + P(path));
    // None offers neither delete nor insert. The call is logged so that a test can see when the
    // table asks for it.
    return CellEditingStyle::None;
  }
  void DidSelectRow(TableView&, IndexPath path) override { Log("did select " + P(path)); }
  void DidDeselectRow(TableView&, IndexPath path) override { Log("did deselect " + P(path)); }

 private:
  void Log(const std::string& call) { log_->Add(call); }
  CallLog* log_;
};

// Gives each test a key window of 320 x 568, the portrait size of the phone profile, and one log
// shared by whatever data source or layout the test creates.
class TableCollectionTest : public UiTests::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    window = std::make_shared<Window>(Rect{0, 0, 320, 568});
    window->MakeKeyAndVisible();
  }
  // One Rows object serves as data source and delegate, so both kinds of call land in a single log
  // in their true order. Tests run Idle() after this to let the table load before they look at the
  // log or the cells.
  std::shared_ptr<TableView> MakeTable(double height) {
    auto table = std::make_shared<TableView>(Rect{0, 0, 320, height}, TableViewStyle::Grouped);
    rows = std::make_shared<Rows>(&log);
    table->SetDataSource(rows);
    table->SetDelegate(rows);
    window->AddSubview(table);
    return table;
  }
  std::shared_ptr<Window> window;
  std::shared_ptr<Rows> rows;
  CallLog log;
};

TEST_F(TableCollectionTest, ATableReloadAsksInThePlatformOrderAndBuildsOnlyVisibleRows) {
  // 28 (titled header) + 2 x 44 + 0 + 3 x 100: rows 1.0 and 1.1 reach into 250 points.
  auto table = MakeTable(250);
  Idle();
  // The table first collects the counts, then the headers, then the height of each row, since it
  // needs the full content size. Cells come last and just for the rows that reach into the bounds.
  // Row 1.2 starts at 316, below the 250 points, so its height is asked for but its cell is not.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"sections", "rows 0", "rows 1", "title 0", "header height 0",
                                                  "title 1", "header height 1", "height 0.0", "height 0.1",
                                                  "height 1.0", "height 1.1", "height 1.2", "cell 0.0", "cell 0.1",
                                                  "cell 1.0", "cell 1.1"}));
  EXPECT_EQ(table->RectForHeader(0), (Rect{0, 0, 320, 28}));
  EXPECT_EQ(table->RectForHeader(1).Height(), 0);
  // 28 for the header, 88 for the two rows of section 0, 0 for the untitled header and 100 for row
  // 1.0 give a top of 216.
  EXPECT_EQ(table->RectForRow({1, 1}), (Rect{0, 216, 320, 100}));
  EXPECT_EQ(table->ContentSize().Height, 416);
  EXPECT_EQ(table->HeaderTitle(0), std::optional<std::string>("Fruit"));
  EXPECT_EQ(table->CellForRow({1, 2}), nullptr);  // not visible

  // Scrolling hands the row that leaves to the row that comes.
  auto first = table->CellForRow({0, 0});
  // Bottom lines up the end of row 1.2 at 416 with the end of the 250 points, hence an offset of
  // 166. Rows 0.0 and 0.1 end at 72 and 116 and leave. Row 1.0 reaches to 216 and stays.
  table->ScrollToRow({1, 2}, TableScrollPosition::Bottom, false);
  Idle();
  EXPECT_EQ(table->ContentOffset().Y, 166);
  // A scroll asks for the missing cell and for nothing else: counts, titles and heights are kept
  // from the load.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"cell 1.2"}));
  // Two cells became idle, and the one from row 0.0 is handed out. The total therefore stays at
  // the four cells made for the first load.
  EXPECT_EQ(table->CellForRow({1, 2}), first);
  EXPECT_EQ(rows->made.size(), 4u);
}

TEST_F(TableCollectionTest, TableReuseHandsBackTheSameCellAndAnswersNoneWhenIdleIsEmpty) {
  // With 568 points for 416 of content, all five rows are visible and no cell is idle. That is why
  // the dequeue below finds nothing.
  auto table = MakeTable(568);
  Idle();
  EXPECT_EQ(table->DequeueReusableCell("row"), nullptr);
  auto before = table->VisibleCells();
  log.Take();
  table->ReloadData();
  Idle();
  auto after = table->VisibleCells();
  // Compares pointers, position by position: after the reload each row has the very cell it had
  // before, and not just an equal number of cells.
  EXPECT_EQ(before, after);
  EXPECT_EQ(rows->made.size(), 5u);
  // A table answers an unknown identifier with null and leaves it to the data source to create a
  // cell. The collection view in this file throws instead.
  EXPECT_EQ(table->DequeueReusableCell("other"), nullptr);
}

TEST_F(TableCollectionTest, TableSelectionByCodeFiresNothingAndReloadClearsIt) {
  auto table = MakeTable(568);
  Idle();
  log.Take();
  table->SelectRow({0, 1}, false, TableScrollPosition::None);
  EXPECT_EQ(table->IndexPathForSelectedRow(), (std::optional<IndexPath>{{0, 1}}));
  EXPECT_TRUE(table->CellForRow({0, 1})->Selected());
  table->DeselectRow({0, 1}, false);
  table->SelectRow({1, 0}, false, TableScrollPosition::None);
  // Covers two selections and one deselection by code. None of them may reach the delegate.
  EXPECT_TRUE(log.Take().empty());
  table->ReloadData();
  Idle();
  EXPECT_TRUE(table->IndexPathsForSelectedRows().empty());
  // Looks into the log without emptying it. "select" is part of both "did select" and "did
  // deselect", and it does not occur in the calls a reload makes, so clearing the selection must
  // have been silent.
  EXPECT_EQ(std::count_if(log.Calls.begin(), log.Calls.end(), [](const auto& c) { return c.find("select") != std::string::npos; }), 0);
}

TEST_F(TableCollectionTest, UserTapsDeselectThenSelectAndEditingTogglesSeveralRows) {
  auto table = MakeTable(568);
  Idle();
  log.Take();
  table->UserSelectRow({0, 0});
  table->UserSelectRow({1, 1});
  // A tap on the row that is already selected reports the selection again and deselects nothing. A
  // tap on another row reports the old row's deselection first.
  table->UserSelectRow({1, 1});
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"did select 0.0", "did deselect 0.0", "did select 1.1",
                                                  "did select 1.1"}));
  table->SetAllowsMultipleSelectionDuringEditing(true);
  table->SetEditing(true);
  Idle();
  // Drops the calls caused by entering editing mode, so that the next comparison sees the taps
  // alone.
  log.Take();
  table->UserSelectRow({0, 0});
  table->UserSelectRow({0, 1});
  // With multiple selection during editing a tap toggles its row and leaves the others as they
  // are, so this third tap takes 0.0 out again.
  table->UserSelectRow({0, 0});
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"did select 0.0", "did select 0.1", "did deselect 0.0"}));
  // Row 1.1 was selected before editing began and is not in this list, so the switch to editing
  // did not carry the old selection along.
  EXPECT_EQ(table->IndexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 1}}));
}

TEST_F(TableCollectionTest, RowsMoveOnlyInEditingModeAndWhenTheDataSourceAllows) {
  auto table = MakeTable(568);
  Idle();
  EXPECT_FALSE(table->UserMoveRow({1, 0}, {1, 2}));  // not editing
  table->SetEditing(true);
  Idle();
  // The log has not been emptied since the table was loaded, so a count of one also shows that the
  // style was not asked for outside editing mode.
  EXPECT_EQ(std::count(log.Calls.begin(), log.Calls.end(), "editing style 1.0"), 1);
  log.Take();
  auto moving = table->CellForRow({1, 0});
  EXPECT_TRUE(table->UserMoveRow({1, 0}, {1, 2}));
  // There is no "cell" entry: the table shifts the existing cells and does not request new ones,
  // which is why the moved cell is the same object.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"can move 1.0", "move 1.0 to 1.2"}));
  EXPECT_EQ(table->CellForRow({1, 2}), moving);
  // Two rows of 100 now lie above it: 28 + 88 + 200 = 316.
  EXPECT_EQ(table->CellForRow({1, 2})->Frame().Y(), 316);
  rows->movable = false;
  EXPECT_FALSE(table->UserMoveRow({1, 2}, {1, 0}));
  // The data source is asked and refuses, so no "move" call may follow.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"can move 1.2"}));
}

TEST_F(TableCollectionTest, ATapOnACellSelectsItsRowButATapOnAControlInItGoesToTheControl) {
  auto table = MakeTable(568);
  Idle();
  auto cell = table->CellForRow({0, 0});
  int pressed = 0;
  auto button = std::make_shared<Button>(Rect{200, 5, 60, 30});
  // The button lies in the cell's own coordinates, from 200 to 260 across and 5 to 35 down. The
  // row starts at 28 in the window, so the tap at {230, 48} hits the button 20 points below the
  // top of the cell. The tap at {50, 48} hits the same row to the left of it.
  button->AddTarget([&] { ++pressed; }, ControlEvent::TouchUpInside);
  cell->ContentView()->AddSubview(button);
  Idle();
  log.Take();
  auto onButton = TouchRouter::Tap({230, 28 + 20});
  EXPECT_EQ(onButton.Receiver, button);
  EXPECT_EQ(pressed, 1);
  // A control takes the touch for itself, so the row under it is neither selected nor reported.
  EXPECT_TRUE(log.Take().empty());
  auto onCell = TouchRouter::Tap({50, 28 + 20});
  EXPECT_EQ(onCell.Receiver, cell);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"did select 0.0"}));
}

// A grid: one cell per item, a header, selection reported.
class Grid : public CollectionViewDataSource, public CollectionViewDelegate {
 public:
  explicit Grid(CallLog* log) : log_(log) {}
  int items = 10;
  // Counted by the factory the test registers and not by this class, because the collection view
  // creates the cells itself.
  int made = 0;
  int NumberOfSections(CollectionView&) override { return Log("sections"), 1; }
  int NumberOfItems(CollectionView&, int) override { return Log("items"), items; }
  // Overrides the layout's item size. The flow layout asks for all items, visible or not, because
  // it needs them to place the lines.
  std::optional<Size> SizeForItem(CollectionView&, CollectionViewLayout&, IndexPath path) override {
    Log("size " + P(path));
    return Size{100, 40};
  }
  std::shared_ptr<CollectionViewCell> CellForItem(CollectionView& collection, IndexPath path) override {
    Log("cell " + P(path));
    // No null check is needed here, unlike in the table: the collection view creates a cell from
    // the registered factory when none is idle.
    return collection.DequeueReusableCell("cell", path);
  }
  std::shared_ptr<CollectionReusableView> ViewForSupplementaryElement(CollectionView& collection,
                                                                      const std::string& kind, IndexPath path) override {
    Log("header " + P(path));
    return collection.DequeueReusableSupplementaryView(kind, "header", path);
  }
  void DidSelectItem(CollectionView&, IndexPath path) override { Log("did select " + P(path)); }
  void DidDeselectItem(CollectionView&, IndexPath path) override { Log("did deselect " + P(path)); }

 private:
  void Log(const std::string& call) { log_->Add(call); }
  CallLog* log_;
};

class HeaderFlowLayout : public CollectionViewFlowLayout {
 public:
  // Adds a header that sticks to the top of the visible area. Its y is the top of the requested
  // rectangle, so it moves along as long as the layout is asked again after a scroll. The z index
  // of 1024 keeps it above the cells that pass beneath it. It stands first in the returned list,
  // yet the collection view requests the cells before the header, as the test below expects.
  std::vector<LayoutAttributesPtr> LayoutAttributesForElementsInRect(const Rect& rect) override {
    auto elements = CollectionViewFlowLayout::LayoutAttributesForElementsInRect(rect);
    auto header = CollectionViewLayoutAttributes::ForSupplementaryView(CollectionElementKind::SectionHeader, {0, 0});
    header->SetFrame({0, rect.Y(), 320, 40});
    header->SetZIndex(1024);
    elements.insert(elements.begin(), header);
    return elements;
  }
};

TEST_F(TableCollectionTest, ACollectionAnswersInOrderReusesAndAlwaysDequeuesAView) {
  auto layout = std::make_shared<HeaderFlowLayout>();
  layout->SetMinimumInteritemSpacing(5);
  layout->SetMinimumLineSpacing(5);
  // The 50 points at the top leave room for the 40-point header, and 5 at the left lets three
  // items of 100 fit into the width of 320.
  layout->SetSectionInset({50, 5, 0, 0});
  auto collection = std::make_shared<CollectionView>(Rect{0, 0, 320, 100}, layout);
  auto grid = std::make_shared<Grid>(&log);
  collection->RegisterClassForCell([&] {
    ++grid->made;
    return std::make_shared<CollectionViewCell>();
  }, "cell");
  collection->RegisterClassForSupplementaryView([] { return std::make_shared<CollectionReusableView>(); },
                                                CollectionElementKind::SectionHeader, "header");
  collection->SetDataSource(grid);
  collection->SetDelegate(grid);
  window->AddSubview(collection);
  Idle();
  // Lines of three (5 + 100 + 5 + 100 + 5 + 100 = 315 <= 320) at y 50, 95, 140, 185: two visible.
  std::vector<std::string> expected{"sections", "items"};
  // Sizes are asked for all ten items, cells just for the six in the two lines that reach into the
  // 100 points.
  for (int i = 0; i < 10; ++i) expected.push_back("size 0." + std::to_string(i));
  for (int i = 0; i < 6; ++i) expected.push_back("cell 0." + std::to_string(i));
  expected.push_back("header 0.0");
  EXPECT_EQ(log.Take(), expected);
  // Item 4 is the second in the second line: x is 5 + 100 + 5 = 110, y is 50 + 40 + 5 = 95.
  EXPECT_EQ(collection->CellForItem({0, 4})->Frame(), (Rect{110, 95, 100, 40}));
  // The fourth line holds item 9 alone, and it starts at 185 and ends at 225.
  EXPECT_EQ(collection->ContentSize().Height, 225);
  // The last subview is drawn on top, so this checks the effect of the header's z index.
  EXPECT_EQ(collection->Subviews().back(), collection->VisibleSupplementaryViews(CollectionElementKind::SectionHeader)[0]);
  EXPECT_EQ(grid->made, 6);

  // The area now runs from 100 to 200. The second line ends at 135 and stays, which makes 3 + 3 +
  // 1 = 7 visible cells.
  collection->UserScroll({0, 100});  // the first line leaves, the third and fourth come
  Idle();
  EXPECT_EQ(grid->made, 7);  // the three cells that left serve three of the four that came
  EXPECT_EQ(collection->VisibleCells().size(), 7u);
  EXPECT_EQ(collection->VisibleSupplementaryViews(CollectionElementKind::SectionHeader)[0]->Frame().Y(), 100);
  // An identifier that was not registered has no factory to fall back on, so the dequeue throws.
  EXPECT_THROW(collection->DequeueReusableCell("unknown", {0, 0}), NotFound);

  log.Take();
  collection->SelectItem({0, 7}, false, CollectionScrollPosition::None);
  collection->ReloadData();
  Idle();
  EXPECT_TRUE(collection->IndexPathsForSelectedItems().empty());
  collection->UserSelectItem({0, 5});
  collection->UserSelectItem({0, 6});
  collection->UserSelectItem({0, 6});
  auto calls = log.Take();
  // Keeps the entries that begin with "did" and drops those of the reload. The selection of item 7
  // by code happened after the log was emptied, so a report of it would still show up in the
  // comparison.
  calls.erase(std::remove_if(calls.begin(), calls.end(), [](const auto& c) { return c.find("did") != 0; }), calls.end());
  EXPECT_EQ(calls, (std::vector<std::string>{"did select 0.5", "did deselect 0.5", "did select 0.6", "did select 0.6"}));
  EXPECT_TRUE(collection->CellForItem({0, 6})->Selected());
}

class RecordingLayout : public CollectionViewLayout {
 public:
  // Has to be set before the collection view first uses the layout, as the methods below use it
  // without a check.
  CallLog* Log = nullptr;
  void PrepareLayout() override { Log->Add("prepare"); }
  bool ShouldInvalidateLayoutForBoundsChange(const Rect& bounds) override {
    Log->Add("bounds " + std::to_string(int(bounds.Y())));
    // Answering true makes the collection view prepare the layout again after each change of the
    // bounds; the test expects "prepare" right after "bounds 300".
    return true;
  }
  Size CollectionViewContentSize() override { return {320, 1000}; }
  std::vector<LayoutAttributesPtr> LayoutAttributesForElementsInRect(const Rect& rect) override {
    Log->Add("elements at " + std::to_string(int(rect.Y())));
    auto offset = CollectionView()->ContentOffset();
    // The scroll must already be in effect when the layout is asked: a layout may read the offset
    // from its collection view, and it has to match the rectangle it was given.
    EXPECT_EQ(offset.Y, rect.Y());
    // Picks one item by position, so a rectangle starting at 300 gives item 3. The grid's ten
    // items cover the content height of 1000.
    auto cell = CollectionViewLayoutAttributes::ForCell({0, int(rect.Y()) / 100});
    cell->SetFrame({0, rect.Y(), 320, 100});
    return {cell};
  }
};

TEST_F(TableCollectionTest, ACustomLayoutIsPreparedBeforeItIsAskedForTheCurrentRectangle) {
  auto layout = std::make_shared<RecordingLayout>();
  layout->Log = &log;
  auto collection = std::make_shared<CollectionView>(Rect{0, 0, 320, 100}, layout);
  auto grid = std::make_shared<Grid>(&log);
  collection->RegisterClassForCell([] { return std::make_shared<CollectionViewCell>(); }, "cell");
  // The grid is not set as the delegate, so no size calls appear in the log. The layout supplies
  // the frames itself.
  collection->SetDataSource(grid);
  window->AddSubview(collection);
  Idle();
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"sections", "items", "prepare", "elements at 0", "cell 0.0"}));
  collection->SetContentOffset({0, 300});
  Idle();
  // Scrolling asks neither for the sections nor for the items again. The new bounds lead to a
  // fresh prepare, then to the elements, and last to the cell that came into view.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"bounds 300", "prepare", "elements at 300", "cell 0.3"}));
}

}  // namespace

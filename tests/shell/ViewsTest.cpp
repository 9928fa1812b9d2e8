// The shell's views: the horizontal picker, the touch view, the popup
// screen's placement, the form cell, the grid view's owner and the view
// tear-down.
#include <gtest/gtest.h>

#include "platform/ActivityIndicator.h"
#include "platform/Application.h"
#include "platform/Background.h"
#include "platform/Button.h"
#include "platform/CollectionView.h"
#include "platform/CollectionViewFlowLayout.h"
#include "platform/Label.h"
#include "platform/LayoutConstraint.h"
#include "platform/Loop.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/Touch.h"
#include "platform/ViewController.h"
#include "platform/WebView.h"
#include "platform/Window.h"
#include "shell/forms/DetailTableViewCell.h"
#include "shell/grid/GridView.h"
#include "shell/forms/HorizontalPickerView.h"
#include "shell/screens/MainGridScreenController.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/theme/TouchView.h"
#include "shell/app/ViewDisposer.h"

using namespace QuarnLib;
using Platform::Rect;

namespace {

// Drives the shell's views through the platform layer without a real screen: layouts and hit tests
// are called directly, and the tests read frames, labels and disposal flags afterwards. The
// fixture resets the application around each test and puts the shared executor in manual mode, so
// no background work runs by itself. Tests of popups call ShowWindow first, since a popup needs a
// host; the others build views on their own. Tear-down tests hold their own references, so the
// objects can still be examined after their tree is gone.
class ViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Application::Reset();
    Platform::Executor::Default().SetMode(Platform::Executor::Mode::Manual);
  }
  void TearDown() override {
    // Queued work runs before the check, so an error it raises is counted against this test, and
    // before the reset that ends the application state. The executor is shared by the whole
    // process and goes back to its pool for later tests.
    Platform::Loop::Main().RunUntilIdle();
    EXPECT_TRUE(Platform::Loop::Main().UnhandledErrors().empty());
    Platform::Application::Reset();
    Platform::Executor::Default().SetMode(Platform::Executor::Mode::Pool);
  }
  // A key window over a plain root screen (phone, status bar shown).
  void ShowWindow() {
    root_ = std::make_shared<Platform::ViewController>();
    window_ = std::make_shared<Platform::Window>(Platform::Screen::Main().Bounds());
    window_->SetRootViewController(root_);
    window_->MakeKeyAndVisible();
    Platform::Loop::Main().RunUntilIdle();
  }
  std::shared_ptr<Platform::ViewController> root_;
  std::shared_ptr<Platform::Window> window_;
};

// Serves as both data source and delegate: count can be changed during a test, and picked records
// each reported selection in order.
struct Pages : HorizontalPickerDataSource, HorizontalPickerDelegate {
  int count = 10;
  std::vector<int> picked;
  int NumberOfItems(HorizontalPickerView&) override { return count; }
  std::string TitleForItem(HorizontalPickerView&, int index) override { return "p" + std::to_string(index); }
  void DidSelectItem(HorizontalPickerView&, int index) override { picked.push_back(index); }
};

// Sorted, because recycled labels come back in no useful order. This is text order, so it matches
// page order only for single-digit indexes.
std::vector<std::string> Titles(const HorizontalPickerView& picker) {
  std::vector<std::string> titles;
  for (const auto& label : picker.VisibleLabels()) titles.push_back(label->Text());
  std::sort(titles.begin(), titles.end());
  return titles;
}

TEST_F(ViewsTest, ThePickerKeepsLabelsForTwoPagesAroundTheCurrentOneAndReportsARestingSwipe) {
  auto pages = std::make_shared<Pages>();
  // The width of 60 is also the page width, so page 3 starts at an offset of 3 * 60 = 180.
  auto picker = MakeHorizontalPicker({0, 0, 60, 25});
  picker->SetDataSource(pages);
  picker->SetDelegate(pages);
  picker->ReloadData();
  EXPECT_EQ(picker->ItemCount(), 10);
  // At page 0 there is nothing to the left, so only three labels exist instead of the five shown
  // around page 5.
  EXPECT_EQ(Titles(*picker), (std::vector<std::string>{"p0", "p1", "p2"}));
  picker->SelectIndex(5, false);  // code scrolls: labels follow, the selection does not
  EXPECT_EQ(Titles(*picker), (std::vector<std::string>{"p3", "p4", "p5", "p6", "p7"}));
  EXPECT_EQ(picker->SelectedIndex(), 0);
  EXPECT_TRUE(pages->picked.empty());
  // Three labels existed before the jump to page 5. They are reused and two are added, so the
  // total is five, not eight.
  EXPECT_EQ(picker->RecycledLabels().size() + picker->VisibleLabels().size(), 5u);

  // A swipe by the user that comes to rest changes the selection and tells the delegate once,
  // unlike SelectIndex above.
  picker->ScrollView()->UserScroll({3 * 60, 0});
  EXPECT_EQ(picker->SelectedIndex(), 3);
  EXPECT_EQ(pages->picked, (std::vector<int>{3}));

  picker->SetFont(Platform::Font::System(9));
  for (const auto* labels : {&picker->VisibleLabels(), &picker->RecycledLabels()})
    for (const auto& label : *labels) EXPECT_EQ(label->Font().PointSize(), 9);  // off-screen labels too

  pages->count = 4;
  // The data source now says 4, but the picker keeps its old count until it reloads, which makes a
  // reload visible here.
  picker->SetEdgeInsets(Platform::EdgeInsets{});  // the same insets: no reload
  EXPECT_EQ(picker->ItemCount(), 10);
  // Real insets trigger the reload and narrow the scroll view: 60 - 5 - 5 = 50.
  picker->SetEdgeInsets({0, 5, 0, 5});
  EXPECT_EQ(picker->ItemCount(), 4);
  EXPECT_EQ(picker->ScrollView()->Frame().Size.Width, 50);
}

TEST_F(ViewsTest, APickerWithoutItemsOrWidthShowsNothingAndTouchesGoToItsScrollView) {
  auto picker = MakeHorizontalPicker({0, 0, 0, 25});
  picker->ReloadData();
  EXPECT_EQ(picker->ItemCount(), 0);
  EXPECT_TRUE(picker->VisibleLabels().empty());
  auto wide = MakeHorizontalPicker({0, 0, 60, 25});
  Platform::Event touches;
  // A point inside the picker goes to the scroll view, so swipes work across the full width; one
  // past the edge at 60 hits nothing.
  EXPECT_EQ(wide->HitTest({59, 10}, &touches), wide->ScrollView());
  EXPECT_EQ(wide->HitTest({61, 10}, &touches), nullptr);
  wide->SetShowsSelectionIndicator(true);
  EXPECT_TRUE(wide->NeedsDisplay());
}

// The touch is noticed during hit testing, and the result of the hit test stays the usual one, so
// views inside keep working.
TEST_F(ViewsTest, TheTouchViewTellsATouchOnItselfFromOneOnAViewInside) {
  auto touch = std::make_shared<TouchView>(Rect{0, 0, 100, 100});
  auto button = std::make_shared<Platform::Button>(Rect{10, 10, 20, 20});
  touch->AddSubview(button);
  std::vector<std::string> raised;
  touch->SetSelfTouched([&] { raised.push_back("self"); });
  touch->SetSubviewTouched([&] { raised.push_back("subview"); });
  Platform::Event touches;
  EXPECT_EQ(touch->HitTest({15, 15}, &touches), button);  // still reaches the button
  EXPECT_EQ(touch->HitTest({80, 80}, &touches), touch);
  EXPECT_EQ(touch->HitTest({150, 80}, &touches), nullptr);  // outside: nothing raised
  EXPECT_EQ(touch->HitTest({80, 80}, nullptr), touch);      // no event: nothing raised
  // Four hit tests, two callbacks: the point outside and the call without an event raise nothing.
  EXPECT_EQ(raised, (std::vector<std::string>{"subview", "self"}));
  // With no callbacks set, a touch on the view must still resolve to it.
  auto plain = std::make_shared<TouchView>(Rect{0, 0, 10, 10});
  EXPECT_EQ(plain->HitTest({5, 5}, &touches), plain);
}

TEST_F(ViewsTest, PopupPanelsArePlacedCentredAgainstASourceViewAndCutToTheHost) {
  ShowWindow();
  auto content = std::make_shared<Platform::NavigationController>(std::make_shared<Platform::ViewController>());
  auto popup = std::make_shared<PopupScreenController>(content, true, true, 200, 100);
  popup->ShowAt({0, 0});
  // The phone's host is 320 by 568, so the panel starts at (320 - 200) / 2 = 60 and (568 - 100) /
  // 2 = 234.
  EXPECT_EQ(popup->Container()->Frame(), (Rect{60, 234, 200, 100}));  // centred in 320 x 568
  EXPECT_TRUE(popup->DoneButtonAdded());

  struct Case {
    int arrow;
    Rect source;
    Rect panel;
  };
  // First row: the source's middle is 100 + 20 = 120, less half the panel's width gives 20, and
  // its lower edge is 50 + 20 = 70. In the row near the right edge, 300 - 100 = 200 moves back to
  // 320 - 200 = 120, and the lower edge at 15 has 20 added for the status bar.
  const Case cases[] = {
      {16, {100, 50, 40, 20}, {20, 70, 200, 100}},     // upper half: below
      {16, {100, 400, 40, 20}, {20, 300, 200, 100}},   // lower half: above
      {16, {100, 274, 40, 20}, {20, 174, 200, 100}},   // the middle: above
      {8, {150, 200, 40, 20}, {0, 160, 200, 100}},     // left of it, cut at 0
      {4, {10, 200, 40, 20}, {50, 160, 200, 100}},     // right of it
      {0, {10, 200, 40, 20}, {50, 160, 200, 100}},     // more room on the right
      {16, {280, 5, 40, 10}, {120, 35, 200, 100}},     // past the right edge: moved left
      {2, {100, 30, 40, 20}, {20, 20, 200, 30}},       // above near the top: cut, then below the status bar
  };
  for (const auto& c : cases) {
    auto source = std::make_shared<Platform::View>(c.source);
    // The source has to be in the window's view tree before ShowFrom, which places the panel in
    // the host's coordinates.
    root_->View()->AddSubview(source);
    auto panel = std::make_shared<PopupScreenController>(
        std::make_shared<Platform::ViewController>(), false, false, 200, 100);
    panel->SetArrowDirection(c.arrow);
    panel->ShowFrom(source);
    EXPECT_EQ(panel->Container()->Frame(), c.panel) << c.arrow << " at " << c.source.Y();
    // The anchor stays at the middle of the source, even where the panel was moved or cut to fit.
    EXPECT_EQ(panel->Anchor(), (Platform::Point{c.source.X() + c.source.Size.Width / 2,
                                                 c.source.Y() + c.source.Size.Height / 2}));
    panel->Close();
  }

  // Content larger than the host is cut on both axes, not scrolled or moved off the screen.
  auto huge = std::make_shared<PopupScreenController>(std::make_shared<Platform::ViewController>(), false, false, 900, 900);
  huge->ShowAt({0, 0});
  EXPECT_EQ(huge->Container()->Frame().Size, (Platform::Size{320, 568}));
}

TEST_F(ViewsTest, APopupClosesOnATouchOutsideUnlessItStaysOpenAndTellsItsContent) {
  ShowWindow();
  auto content = std::make_shared<Platform::ViewController>();
  auto popup = std::make_shared<PopupScreenController>(content, false, false, 100, 100);
  int closed = 0;
  popup->SetClosed([&](PopupScreenController&) { ++closed; });
  popup->ShowAt({0, 0});
  EXPECT_TRUE(content->IsVisible());
  Platform::Event touches;
  // The panel's own corner counts as inside. A panel of 100 by 100 starts at (110, 234), so the
  // point (1, 1) used below is well outside it.
  popup->BackgroundView()->HitTest(popup->Container()->Frame().Origin, &touches);  // inside the panel
  EXPECT_EQ(closed, 0);
  // While this is set, a touch outside is ignored; it is not remembered, and a new touch is needed
  // after it is cleared.
  popup->SetStaysOpen(true);
  popup->BackgroundView()->HitTest({1, 1}, &touches);
  EXPECT_EQ(closed, 0);
  popup->SetStaysOpen(false);
  popup->BackgroundView()->HitTest({1, 1}, &touches);
  EXPECT_EQ(closed, 1);
  // Closing also tells the content screen that it has disappeared, so its own clean-up on leaving
  // can run.
  EXPECT_FALSE(content->IsVisible());
  EXPECT_FALSE(popup->IsShown());

  // With the second flag set, the content has to be a NavigationController. The mismatch is found
  // when the popup is shown, not when it is built.
  auto notNavigation = std::make_shared<PopupScreenController>(std::make_shared<Platform::ViewController>(), false,
                                                               true, 100, 100);
  EXPECT_THROW(notNavigation->ShowAt({0, 0}), Platform::InvalidCast);
}

TEST_F(ViewsTest, AFormCellForcesItsTitleHeightAndAGridViewForgetsAGoneOwner) {
  // The third argument fixes the title's height at 44 in a cell 60 high; without it the title
  // fills the cell.
  auto tall = std::make_shared<DetailTableViewCell>(Platform::TableViewCellStyle::Default, "cell", 44);
  tall->SetFrame({0, 0, 320, 60});
  tall->LayoutIfNeeded();
  EXPECT_EQ(tall->TextLabel()->Frame().Size.Height, 44);
  auto plain = std::make_shared<DetailTableViewCell>(Platform::TableViewCellStyle::Default, "cell");
  plain->SetFrame({0, 0, 320, 60});
  plain->LayoutIfNeeded();
  EXPECT_EQ(plain->TextLabel()->Frame().Size.Height, 60);

  auto owner = std::make_shared<MainGridScreenController>();
  auto grid = std::make_shared<GridView>(Rect{0, 0, 10, 10}, std::make_shared<Platform::CollectionViewFlowLayout>(), owner);
  EXPECT_EQ(grid->Owner(), owner);
  // This drops the last strong reference. The grid does not keep its owner alive, so code that
  // uses Owner() has to check for null.
  owner.reset();
  EXPECT_EQ(grid->Owner(), nullptr);
}

// A view with its own TearDown: the disposer calls that once and leaves disposal to the view.
struct Custom : Platform::View, ICustomTearDown {
  using View::View;
  int tornDown = 0;
  void TearDown() override { ++tornDown; }
};
// Marks a view that the disposer must leave undisposed even when the tree around it goes.
struct Kept : Platform::View, IKeepOnTearDown {
  using View::View;
};

TEST_F(ViewsTest, TearDownReleasesATreeAndLeavesCellsCollectionsAndKeptViewsToTheirOwners) {
  auto root = std::make_shared<Platform::View>(Rect{0, 0, 100, 100});
  auto indicator = std::make_shared<Platform::ActivityIndicator>(Rect{0, 0, 10, 10});
  indicator->StartAnimating();
  auto label = std::make_shared<Platform::Label>(Rect{0, 0, 10, 10});
  auto custom = std::make_shared<Custom>(Rect{0, 0, 10, 10});
  auto kept = std::make_shared<Kept>(Rect{0, 0, 10, 10});
  auto collection = std::make_shared<Platform::CollectionView>(Rect{0, 0, 50, 50},
                                                               std::make_shared<Platform::CollectionViewFlowLayout>());
  auto background = std::make_shared<Platform::View>(Rect{0, 0, 50, 50});
  // The background belongs to the collection view, yet it is disposed while the collection itself
  // is only cleared.
  collection->SetBackgroundView(background);
  // A web view showing a page, with a screen's callbacks.
  auto web = std::make_shared<Platform::WebView>(Rect{0, 0, 50, 50});
  web->LoadHtmlString("<title>Page</title>text", "");
  web->LoadFinished = [] {};
  web->LoadFailed = [](const std::string&) {};
  for (const auto& view :
       std::vector<std::shared_ptr<Platform::View>>{indicator, label, custom, kept, collection, web})
    root->AddSubview(view);
  auto constraint = label->WidthAnchor().EqualTo(10);
  label->AddConstraint(constraint);
  auto deadConstraint = label->HeightAnchor().EqualTo(10);
  label->AddConstraint(deadConstraint);
  // Disposed ahead of time, so the tear-down meets a constraint that is already dead and must get
  // past it.
  deadConstraint->Dispose();

  ViewDisposer::TearDownView(root);
  EXPECT_TRUE(root->IsDisposed());
  EXPECT_TRUE(indicator->IsDisposed());
  EXPECT_TRUE(label->IsDisposed());
  EXPECT_TRUE(constraint->IsDisposed());
  EXPECT_EQ(custom->tornDown, 1);
  EXPECT_FALSE(custom->IsDisposed());
  EXPECT_FALSE(kept->IsDisposed());
  EXPECT_FALSE(collection->IsDisposed());  // cleared, not disposed
  EXPECT_EQ(collection->DataSource(), nullptr);
  EXPECT_TRUE(background->IsDisposed());
  // The web view shows an empty page and calls nobody back.
  EXPECT_TRUE(web->IsDisposed());
  EXPECT_EQ(web->Title(), "");
  EXPECT_EQ(web->Text(), "");
  // The callbacks are emptied, so a load that ends late cannot reach a screen that has gone.
  EXPECT_FALSE(web->LoadFinished);
  EXPECT_FALSE(web->LoadFailed);
  // Tear-down may be repeated, and a null view is accepted, so callers need no check of their own.
  ViewDisposer::TearDownView(root);  // already gone: nothing happens
  ViewDisposer::TearDownView(nullptr);
  // IsGone is wider than IsDisposed: the kept view was not disposed, yet it counts as gone once
  // its tree is torn down.
  EXPECT_TRUE(ViewDisposer::IsGone(kept));
}

TEST_F(ViewsTest, TearingDownATableLeavesItsCellsToItAndTearsDownTheirContent) {
  struct Rows : Platform::TableViewDataSource {
    int NumberOfRows(Platform::TableView&, int) override { return 2; }
    std::shared_ptr<Platform::TableViewCell> CellForRow(Platform::TableView&, Platform::IndexPath) override {
      auto cell = std::make_shared<Platform::TableViewCell>(Platform::TableViewCellStyle::Default, "c");
      cells.push_back(cell);
      return cell;
    }
    // Keeps the cells alive beyond the table, so the test can tell a cell that was disposed from
    // one that was merely released.
    std::vector<std::shared_ptr<Platform::TableViewCell>> cells;
  };
  auto table = std::make_shared<Platform::TableView>(Rect{0, 0, 320, 200}, Platform::TableViewStyle::Grouped);
  auto rows = std::make_shared<Rows>();
  table->SetDataSource(rows);
  // The table asks its data source for cells only when it lays out; without this there would be
  // none to check.
  table->LayoutIfNeeded();
  ASSERT_FALSE(rows->cells.empty());
  auto cell = rows->cells.front();
  // Taken before the tear-down, so the content view can be examined afterwards without going
  // through the cell.
  auto content = cell->ContentView();
  ViewDisposer::TearDownView(table);
  EXPECT_TRUE(table->IsDisposed());
  EXPECT_FALSE(cell->IsDisposed());
  EXPECT_TRUE(content->IsDisposed());

  auto empty = std::make_shared<Platform::TableView>(Rect{0, 0, 320, 200}, Platform::TableViewStyle::Plain);
  std::vector<std::string> lines;
  // Installed just for the empty table, so the single line expected below covers one view and
  // nothing from the table above. It writes to a local list and is removed straight after use.
  ViewDisposer::SetDiagnostics([&](const std::string& line) { lines.push_back(line); });
  ViewDisposer::TearDownView(empty);
  ViewDisposer::SetDiagnostics(nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"torn down: Platform::TableView"}));
}

}  // namespace

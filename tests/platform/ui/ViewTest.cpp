// Views and controls: hit testing, what fires for code and user changes,
// autoresizing, tags, moves, label shrink, scrolling, tap routing,
// constraints and disposal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>

#include "UiTest.h"
#include "support/ImageFixtures.h"
#include "platform/Button.h"
#include "platform/DatePicker.h"
#include "platform/Errors.h"
#include "platform/GestureRecognizer.h"
#include "platform/Label.h"
#include "platform/NotificationCenter.h"
#include "platform/PickerView.h"
#include "platform/ScrollView.h"
#include "platform/SearchBar.h"
#include "platform/Switch.h"
#include "platform/TextField.h"
#include "platform/Toolbar.h"
#include "platform/TouchRouter.h"
#include "platform/Window.h"
#include "platform/ViewSnapshot.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/TextMeasurer.h"

using namespace Platform;
using UiTests::CallLog;

namespace {

// Drives a tree of views and checks what the library reports back through return values, an
// ordered log of calls, or the pixels of a snapshot. Tests reach the tree in two ways, through
// plain setters that stand for the program and through the User calls and TouchRouter that stand
// for a person, and the two must notify differently. Most trees hang from the fixture's window,
// while the snapshot tests draw a root that is in no window. Taking the log also empties it, so a
// check sees just the calls since the one before. Constraint results need a layout pass, forced or
// run by the idle loop, before frames are read.
class ViewTest : public UiTests::UiTest {
 protected:
  void SetUp() override {
    // The base resets the application, so the window has to be made after it to be the key window
    // of the fresh application.
    UiTest::SetUp();
    window = std::make_shared<Window>(Rect{0, 0, 320, 568});
    window->MakeKeyAndVisible();
  }
  // Being a fixture member, the window outlives the test body and the base's TearDown, which runs
  // the loop once more and resets the application while the tree still exists.
  std::shared_ptr<Window> window;
};

// Later calls with the same parent stack the new view above the earlier ones. T needs a
// constructor from a Rect, and a frame of {} gives a view of zero size.
template <class T = View>
std::shared_ptr<T> Add(const std::shared_ptr<View>& parent, Rect frame) {
  auto view = std::make_shared<T>(frame);
  parent->AddSubview(view);
  return view;
}

// Answers a chosen view for points inside its own bounds, even one that lies elsewhere in the
// tree. Outside them it returns null, so the search goes on among the other views.
class FixedHitView : public View {
 public:
  using View::View;
  std::shared_ptr<View> Answer;
  std::shared_ptr<View> HitTest(Point point, const Event* event) override {
    return PointInside(point, event) ? Answer : nullptr;
  }
};

TEST_F(ViewTest, HitTestingFollowsNestingOffsetsAndSkipsWhatTakesNoTouches) {
  auto a = Add(window, {10, 10, 100, 100});
  auto b = Add(a, {20, 20, 50, 50});
  // This view and the inert one cover b exactly and lie above it, so either would win the hit at
  // 35,35 if it were not skipped.
  auto hidden = Add(a, {20, 20, 50, 50});
  hidden->SetHidden(true);
  auto inert = Add(a, {20, 20, 50, 50});
  inert->SetUserInteractionEnabled(false);
  auto scroll = Add<ScrollView>(window, {0, 200, 320, 200});
  scroll->SetContentSize({320, 600});
  // The frame is in content coordinates. With the offset at 100, d's top shows at 200 + 150 - 100
  // = 250 in the window, and the point 10,260 becomes content y 160, inside d's 150 to 250.
  auto d = Add(scroll, {0, 150, 100, 100});
  scroll->SetContentOffset({0, 100});
  auto overriding = Add<FixedHitView>(window, {200, 0, 100, 100});
  // b covers 30 to 80 in the window on both axes, far from 250,50, so only the override can
  // explain b as the answer there.
  overriding->Answer = b;

  struct Case {
    Point At;
    std::shared_ptr<View> Expected;
  } cases[] = {
      {{35, 35}, b},         // through a, past the hidden and inert views on top
      {{5, 5}, window},      // nothing else there
      {{110, 50}, window},   // a's right edge is not inside a
      {{10, 260}, d},        // scrolled content: d shows from y 250
      {{10, 210}, scroll},   // above d
      {{250, 50}, b},        // the override answers another view
  };
  for (const auto& c : cases)
    EXPECT_EQ(window->HitTest(c.At, nullptr), c.Expected) << c.At.X << "," << c.At.Y;
}

TEST_F(ViewTest, CodeChangesFireNothingAndUserChangesFireTheirEvents) {
  CallLog log;
  struct FieldDelegate : TextFieldDelegate {
    CallLog* Log;
    // Returning true lets the typed character in. The log line carries the location and the text,
    // which shows that the delegate is asked once per character.
    bool ShouldChangeCharacters(TextField&, TextRange r, const std::string& s) override {
      Log->Add("should-change " + std::to_string(r.Location) + " " + s);
      return true;
    }
  };
  struct Search : SearchBarDelegate {
    CallLog* Log;
    void TextDidChange(SearchBar&, const std::string& text) override { Log->Add("search " + text); }
  };
  // One object serves as data source and delegate, so it is handed to the picker twice below. It
  // offers three rows in a single component.
  struct Picks : PickerViewDataSource, PickerViewDelegate {
    CallLog* Log;
    int NumberOfComponents(PickerView&) override { return 1; }
    int NumberOfRows(PickerView&, int) override { return 3; }
    std::string TitleForRow(PickerView&, int row, int) override { return "row " + std::to_string(row); }
    void DidSelectRow(PickerView&, int row, int) override { Log->Add("picked " + std::to_string(row)); }
  };
  struct Scrolls : ScrollViewDelegate {
    CallLog* Log;
    void DidScroll(ScrollView&) override { Log->Add("did-scroll"); }
    void DidEndDecelerating(ScrollView&) override { Log->Add("end-decelerating"); }
  };

  auto field = Add<TextField>(window, {0, 0, 200, 30});
  auto fieldDelegate = std::make_shared<FieldDelegate>();
  fieldDelegate->Log = &log;
  field->SetDelegate(fieldDelegate);
  field->AddTarget([&] { log.Add("editing-changed"); }, ControlEvent::EditingChanged);
  auto toggle = Add<Switch>(window, {0, 40, 51, 31});
  toggle->AddTarget([&] { log.Add("switch changed"); }, ControlEvent::ValueChanged);
  auto date = Add<DatePicker>(window, {0, 80, 320, 216});
  date->AddTarget([&] { log.Add("date changed"); }, ControlEvent::ValueChanged);
  auto picker = Add<PickerView>(window, {0, 300, 320, 216});
  auto picks = std::make_shared<Picks>();
  picks->Log = &log;
  picker->SetDataSource(picks);
  picker->SetDelegate(picks);
  auto search = Add<SearchBar>(window, {0, 0, 320, 44});
  auto searchDelegate = std::make_shared<Search>();
  searchDelegate->Log = &log;
  search->SetDelegate(searchDelegate);
  auto scroll = Add<ScrollView>(window, {0, 0, 100, 100});
  scroll->SetContentSize({100, 1000});
  auto scrolls = std::make_shared<Scrolls>();
  scrolls->Log = &log;
  scroll->SetScrollDelegate(scrolls);

  // Code.
  field->SetText("abc");
  // Leaves the switch on, so the user's tap further down has to turn it off.
  toggle->SetOn(true, true);
  date->SetDate(Date{100}, false);
  picker->SelectRow(2, 0, false);
  // The text stays in the bar, which is why typing "yz" later reports "xy" and then "xyz".
  search->SetText("x");
  field->SetHidden(true);
  field->SetHidden(false);
  toggle->SetEnabled(false);
  toggle->SetEnabled(true);
  field->SetFrame({0, 0, 210, 30});
  EXPECT_TRUE(log.Take().empty());
  // The offset is the exception among the setters: a change by code does reach the scroll
  // delegate, once, and without an end of deceleration.
  scroll->SetContentOffset({0, 50});
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"did-scroll"}));
  EXPECT_EQ(picker->SelectedRow(0), 2);

  // The user.
  field->SetSelectedRange({3, 0});
  field->UserType("de");
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"should-change 3 d", "editing-changed", "should-change 4 e",
                                                  "editing-changed"}));
  EXPECT_EQ(field->Text(), "abcde");
  toggle->PerformUserTap(Touch(window, {}, toggle));
  date->UserSetDate(Date{200});
  picker->UserSelectRow(1, 0);
  search->UserType("yz");
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"switch changed", "date changed", "picked 1", "search xy",
                                                  "search xyz"}));
  EXPECT_FALSE(toggle->On());
  // The drag from 50 to 130 is reported in four steps. Without paging there is no fifth move to a
  // page before the deceleration ends.
  scroll->UserScroll({0, 130});
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"did-scroll", "did-scroll", "did-scroll", "did-scroll",
                                                  "end-decelerating"}));
}

// The parent grows by 100 in width and 50 in height. Flexible parts take shares in proportion to
// their old sizes: left 10, width 50 and right 40 gain 10, 50 and 40, giving x 20 and width 100.
// With both margins alone flexible, the left one gains 100 * 10 / 50 = 20 and x becomes 30.
TEST_F(ViewTest, AutoresizingSharesTheDeltaAmongFlexibleParts) {
  using namespace Autoresizing;
  struct Case {
    int Mask;
    Rect Expected;
  } cases[] = {
      {None, {10, 10, 50, 50}},
      {FlexibleWidth, {10, 10, 150, 50}},
      {FlexibleLeftMargin, {110, 10, 50, 50}},
      {FlexibleLeftMargin | FlexibleRightMargin, {30, 10, 50, 50}},  // 10 : 40 of 100
      {FlexibleLeftMargin | FlexibleWidth | FlexibleRightMargin, {20, 10, 100, 50}},
      {FlexibleTopMargin, {10, 60, 50, 50}},
      {FlexibleHeight | FlexibleWidth, {10, 10, 150, 100}},
  };
  for (const auto& c : cases) {
    // A new pair for each mask, because the resize changes the child's frame and the next case
    // must start from 10,10,50,50 again.
    auto parent = Add(window, {0, 0, 100, 100});
    auto child = Add(parent, {10, 10, 50, 50});
    // The mask must be in place before the parent's frame changes, since that change is what
    // resizes the child.
    child->SetAutoresizingMask(c.Mask);
    parent->SetFrame({0, 0, 200, 150});
    EXPECT_EQ(child->Frame(), c.Expected) << "mask " << c.Mask;
    parent->RemoveFromSuperview();
  }
}

TEST_F(ViewTest, ViewWithTagLooksAtItselfFirstThenDepthFirstAndAddSubviewMoves) {
  auto root = Add(window, {0, 0, 100, 100});
  root->SetTag(7);
  auto first = Add(root, {});
  auto deep = Add(first, {});
  deep->SetTag(5);
  auto second = Add(root, {});
  second->SetTag(5);
  EXPECT_EQ(root->ViewWithTag(7), root);
  // Both deep and second carry tag 5. The whole subtree of first is searched before its sibling
  // second, so the deeper view wins.
  EXPECT_EQ(root->ViewWithTag(5), deep);
  EXPECT_EQ(root->ViewWithTag(99), nullptr);

  // Adding a view that already has a parent takes it out of the old one, so it is never listed in
  // two places.
  second->AddSubview(deep);
  EXPECT_EQ(deep->Superview(), second);
  EXPECT_TRUE(first->Subviews().empty());
  // Now second is the parent of deep, and a view is compared before its subviews.
  EXPECT_EQ(root->ViewWithTag(5), second);
  // root is an ancestor of deep, so this would close the tree into a ring; it is refused with an
  // exception.
  EXPECT_THROW(deep->AddSubview(root), ArgumentError);
}

TEST_F(ViewTest, LabelShrinksToFitButNeverBelowItsMinimum) {
  auto label = Add<Label>(window, {0, 0, 60, 20});
  label->SetText("ABCDEFGHIJ");  // 10 code points: 9.35 points each at 17
  EXPECT_EQ(label->EffectiveFontSize(), 17);
  label->SetAdjustsFontSizeToFitWidth(true);
  label->SetMinimumFontSize(10);
  // The text is 93.5 points wide at 17, so fitting 60 gives 17 * 60 / 93.5 = 10.909, kept to a
  // tenth as 10.9.
  EXPECT_DOUBLE_EQ(label->EffectiveFontSize(), 10.9);
  label->SetFrame({0, 0, 40, 20});
  // Fitting 40 would need about 7.3, which is under the minimum, so the minimum is used and the
  // text stays too wide.
  EXPECT_DOUBLE_EQ(label->EffectiveFontSize(), 10);
  EXPECT_FALSE(label->UserInteractionEnabled());
}

TEST_F(ViewTest, PagingSettlesOnAPageAfterTheDragSteps) {
  struct Offsets : ScrollViewDelegate {
    std::vector<double> Seen;
    int Ends = 0;
    // Reads the offset from inside the callback, so the expected values also show that the offset
    // is already updated when the delegate is told.
    void DidScroll(ScrollView& s) override { Seen.push_back(s.ContentOffset().X); }
    void DidEndDecelerating(ScrollView&) override { ++Ends; }
  };
  auto scroll = Add<ScrollView>(window, {0, 0, 100, 50});
  scroll->SetContentSize({500, 50});
  scroll->SetPagingEnabled(true);
  auto offsets = std::make_shared<Offsets>();
  scroll->SetScrollDelegate(offsets);
  scroll->UserScroll({160, 0});
  // Four equal steps of 40 reach the requested 160, then one more move settles on the page at 200,
  // a page being the view's width of 100.
  EXPECT_EQ(offsets->Seen, (std::vector<double>{40, 80, 120, 160, 200}));
  EXPECT_EQ(offsets->Ends, 1);
  scroll->UserScroll({900, 0});  // clamped to the content's end
  // The furthest offset is the content's width less the view's, 500 - 100 = 400, which is also a
  // page boundary.
  EXPECT_EQ(scroll->ContentOffset().X, 400);
}

class TouchRecorder : public View {
 public:
  using View::View;
  // Has to be set before the first touch arrives, as both handlers use it unchecked.
  CallLog* Log = nullptr;
  void TouchesBegan(const TouchSet& touches, const Event&) override {
    // The location is converted to this view's own coordinates: a tap at 250,150 in the window is
    // logged as 250,50, because the view starts at y 100.
    auto at = touches[0]->LocationIn(this);
    Log->Add("began " + std::to_string(int(at.X)) + "," + std::to_string(int(at.Y)));
  }
  void TouchesEnded(const TouchSet&, const Event&) override { Log->Add("ended"); }
};

TEST_F(ViewTest, TapsGoToControlsThenRecognisersThenTheResponderChain) {
  CallLog log;
  auto recorder = Add<TouchRecorder>(window, {0, 100, 300, 300});
  recorder->Log = &log;
  auto tappable = Add(recorder, {0, 0, 200, 200});
  tappable->AddGestureRecognizer(std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { log.Add("tap"); }));
  auto button = Add<Button>(tappable, {10, 10, 50, 30});
  button->AddTarget([&] { log.Add("button"); }, ControlEvent::TouchUpInside);
  auto label = Add<Label>(tappable, {100, 10, 50, 30});  // takes no touches

  // The button covers 10 to 60 by 110 to 140 in the window. Its tap logs "button" alone, so the
  // recogniser on the view around it does not fire as well.
  auto outcome = TouchRouter::Tap({20, 120});
  EXPECT_EQ(outcome.Receiver, button);
  outcome = TouchRouter::Tap({110, 120});  // through the label to the recogniser's view
  EXPECT_EQ(outcome.Hit, tappable);
  EXPECT_EQ(outcome.Taken, TouchOutcome::Route::Recognizer);
  button->SetEnabled(false);
  TouchRouter::Tap({20, 120});  // a disabled button: the recogniser below takes it
  TouchRouter::Tap({250, 150});  // a plain view: touches through the responder chain
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"button", "tap", "tap", "began 250,50", "ended"}));
}

TEST_F(ViewTest, ConstraintsPinAViewToItsSiblingAndAncestor) {
  auto cell = Add(window, {0, 0, 300, 44});
  auto content = Add(cell, {0, 0, 300, 44});
  auto label = Add<Label>(content, {15, 0, 100, 44});
  auto editor = Add<TextField>(content, {});
  // Without this the editor's empty frame would itself count as constraints and conflict with the
  // pins below.
  editor->SetTranslatesAutoresizingMaskIntoConstraints(false);
  for (const auto& c : {editor->LeadingAnchor().EqualTo(label->LeadingAnchor(), 120),
                        editor->TrailingAnchor().EqualTo(cell->TrailingAnchor()),
                        editor->TopAnchor().EqualTo(cell->TopAnchor(), 7), editor->HeightAnchor().EqualTo(30)})
    c->SetActive(true);
  window->LayoutIfNeeded();
  // Leading is the label's 15 + 120 = 135, and trailing is the cell's edge at 300, which leaves a
  // width of 165.
  EXPECT_EQ(editor->Frame(), (Rect{135, 7, 165, 30}));
  // Moving the label by 5 asks for no layout directly; the loop's next pass moves the editor's
  // leading edge to 140 and narrows it to 160, as its trailing edge stays pinned.
  label->SetFrame({20, 0, 100, 44});
  Idle();
  EXPECT_EQ(editor->Frame(), (Rect{140, 7, 160, 30}));
  content->Constraints().front()->SetConstant(100);  // the leading pin lives on the common ancestor
  Idle();
  // The label now starts at 20, so the new constant gives 20 + 100.
  EXPECT_EQ(editor->Frame().X(), 120);
}

TEST_F(ViewTest, ASnapshotDrawsBackgroundsTextsAndSubviewsButNotHiddenOnes) {
  auto root = std::make_shared<View>(Rect{0, 0, 100, 50});
  root->SetBackgroundColor(Color::FromRGB(1, 0, 0));
  auto blue = Add(root, {50, 0, 50, 50});
  blue->SetBackgroundColor(Color::FromRGB(0, 0, 1));
  blue->SetAlpha(0.5);
  auto hidden = Add(root, {0, 0, 20, 20});
  hidden->SetBackgroundColor(Color::Black());
  hidden->SetHidden(true);
  auto label = Add<Label>(root, {0, 25, 50, 25});
  label->SetText("WW");
  // The second argument is the scale in pixels per point, so the image here has the root's size
  // and a scale of 2 doubles it.
  auto image = ViewSnapshot::Take(*root, 1);
  EXPECT_EQ(image->PixelWidth(), 100);
  EXPECT_EQ(image->PixelHeight(), 50);
  EXPECT_EQ(image->GetPixel(5, 5), (Pixel{255, 0, 0, 255}));  // the hidden black square is not drawn
  auto mixed = image->GetPixel(75, 5);                         // half blue over red
  EXPECT_NEAR(mixed.Red, 128, 2);
  EXPECT_NEAR(mixed.Blue, 127, 2);
  // The root's red has a red channel of 255 and the blue view starts at x 50, outside the scan, so
  // a low red value can only come from the label's text.
  bool dark = false;
  for (int x = 0; x < 50; ++x)
    for (int y = 25; y < 50; ++y)
      if (image->GetPixel(x, y).Red < 100) dark = true;
  EXPECT_TRUE(dark);  // the label's text
  EXPECT_EQ(ViewSnapshot::Take(*root, 2)->PixelWidth(), 200);
}

// A disabled label (the NULL mark of a database grid) is drawn dimmed: its
// darkest pixel is grey, where an enabled label's text is dark.
TEST_F(ViewTest, ASnapshotDrawsADisabledLabelsTextDimmed) {
  auto root = std::make_shared<View>(Rect{0, 0, 100, 50});
  root->SetBackgroundColor(Color::White());
  auto plain = Add<Label>(root, {0, 0, 100, 25});
  plain->SetText("NULL");
  auto dimmed = Add<Label>(root, {0, 25, 100, 25});
  dimmed->SetText("NULL");
  dimmed->SetEnabled(false);
  auto image = ViewSnapshot::Take(*root, 1);
  // Scans one label's band of 25 rows, starting from the 255 of the white background. One channel
  // is enough, as the text is grey or black.
  auto darkest = [&](int top) {
    int value = 255;
    for (int x = 0; x < 100; ++x)
      for (int y = top; y < top + 25; ++y) value = std::min<int>(value, image->GetPixel(x, y).Red);
    return value;
  };
  EXPECT_LT(darkest(0), 100);
  EXPECT_GT(darkest(25), 150);
  // The upper bound proves that the dimmed text is drawn at all: an empty band would give 255 and
  // pass the check above.
  EXPECT_LT(darkest(25), 230);
}

TEST_F(ViewTest, ASnapshotDrawsSwitchesOnAndOffAndBarsInTheirColours) {
  auto root = std::make_shared<View>(Rect{0, 0, 200, 150});
  root->SetBackgroundColor(Color::White());
  auto on = Add<Switch>(root, {10, 10, 51, 31});
  on->SetOn(true);
  auto off = Add<Switch>(root, {100, 10, 51, 31});
  auto toolbar = Add<Toolbar>(root, {0, 50, 200, 44});
  toolbar->SetBarTintColor(Color::FromRGB(1, 0, 0));
  auto plain = Add<Toolbar>(root, {0, 100, 100, 44});
  auto styled = Add<Toolbar>(root, {100, 100, 100, 44});
  styled->SetBarTintColor(Color::FromRGB(1, 0, 0));
  // The red tint set just before stays in place, so a blue pixel shows that the appearance wins
  // over the tint.
  styled->SetStandardAppearance(BarAppearance{Color::FromRGB(0, 0, 1), {}});
  auto image = ViewSnapshot::Take(*root, 1);
  // On: the track is filled left of the knob; off: an empty grey track
  // right of it. White knobs at the ends.
  EXPECT_TRUE(QuarnTest::PixelNear(image->GetPixel(18, 25), {77, 217, 99, 255}, 3));
  EXPECT_TRUE(QuarnTest::PixelNear(image->GetPixel(50, 25), {255, 255, 255, 255}, 3));
  EXPECT_TRUE(QuarnTest::PixelNear(image->GetPixel(140, 25), {230, 230, 235, 255}, 3));
  EXPECT_TRUE(QuarnTest::PixelNear(image->GetPixel(115, 25), {255, 255, 255, 255}, 3));
  // A bar takes its appearance's colour, else its tint, else the default grey.
  EXPECT_EQ(image->GetPixel(100, 70), (Pixel{255, 0, 0, 255}));
  EXPECT_TRUE(QuarnTest::PixelNear(image->GetPixel(50, 125), {247, 247, 247, 255}));
  EXPECT_EQ(image->GetPixel(150, 125), (Pixel{0, 0, 255, 255}));
}

TEST_F(ViewTest, UiCallsOffTheMainThreadAreRefused) {
  auto view = Add(window, {0, 0, 10, 10});
  std::vector<std::string> refused;
  std::thread worker([&] {
    // Catches WrongThread alone. Another exception would leave the thread's function and end the
    // whole test program.
    auto attempt = [&](const std::string& name, const std::function<void()>& call) {
      try {
        call();
      } catch (const WrongThread&) {
        refused.push_back(name);
      }
    };
    attempt("set hidden", [&] { view->SetHidden(true); });
    // The argument is null on purpose to the order of checks: the call still reports the wrong
    // thread, so the thread is checked before the view is looked at.
    attempt("add subview", [&] { view->AddSubview(std::shared_ptr<View>()); });
    attempt("new view", [&] { std::make_shared<View>(); });
    attempt("notify", [&] { NotificationCenter::Default().Post("x"); });
  });
  // The worker fills the list without a lock, so it may be read only after the join.
  worker.join();
  EXPECT_EQ(refused, (std::vector<std::string>{"set hidden", "add subview", "new view", "notify"}));
  // The refused call must also have had no effect on the view.
  EXPECT_FALSE(view->Hidden());
}

TEST_F(ViewTest, DisposalDetachesClearsHandlersAndMakesTheViewUnusable) {
  auto field = Add<TextField>(window, {0, 0, 100, 30});
  int changes = 0;
  field->AddTarget([&] { ++changes; }, ControlEvent::EditingChanged);
  field->SetDelegate(std::make_shared<TextFieldDelegate>());
  auto child = Add(field, {});
  field->Dispose();
  EXPECT_TRUE(field->IsDisposed());
  EXPECT_TRUE(window->Subviews().empty());
  // A disposed view still answers IsDisposed, but asking for its frame throws, and so does adding
  // it to a parent again.
  EXPECT_THROW(field->Frame(), ObjectDisposed);
  EXPECT_THROW(window->AddSubview(field), ObjectDisposed);
  EXPECT_FALSE(child->IsDisposed());
  EXPECT_EQ(child->Superview(), field);  // disposing disposes nothing else
}

}  // namespace

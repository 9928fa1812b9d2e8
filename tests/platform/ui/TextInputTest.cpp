// Text input: the first-responder sequences and keyboard notifications,
// keyboard frames, user edits, selection and insertion, input views, text
// views and search bars.
#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/Button.h"
#include "platform/Keyboard.h"
#include "platform/NotificationCenter.h"
#include "platform/OrientationChange.h"
#include "platform/SearchBar.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "platform/TextView.h"
#include "platform/Toolbar.h"
#include "platform/TouchRouter.h"
#include "platform/Window.h"

using namespace Platform;
using UiTests::CallLog;

namespace {

// Records the editing callbacks of one text field under a name, so that two fields can share a
// log. The flags let a test refuse the start or the end of editing while the question is still
// logged.
class LoggingDelegate : public TextFieldDelegate {
 public:
  LoggingDelegate(std::string name, CallLog* log) : name_(std::move(name)), log_(log) {}
  bool allowEnd = true;
  bool allowBegin = true;
  std::string refuse;  // a replacement refused by should-change
  bool ShouldBeginEditing(TextField&) override { return Log("should-begin"), allowBegin; }
  void DidBeginEditing(TextField&) override { Log("did-begin"); }
  bool ShouldEndEditing(TextField&) override { return Log("should-end"), allowEnd; }
  void DidEndEditing(TextField&) override { Log("did-end"); }
  // Not logged, so typing adds nothing to the sequences the tests compare.
  bool ShouldChangeCharacters(TextField&, TextRange, const std::string& replacement) override {
    return replacement != refuse;
  }
  bool ShouldReturn(TextField&) override { return Log("should-return"), false; }

 private:
  void Log(const std::string& call) { log_->Add(name_ + " " + call); }
  std::string name_;
  CallLog* log_;
};

class TextInputTest : public UiTests::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    window = std::make_shared<Window>(Screen::Main().Bounds());
    window->MakeKeyAndVisible();
    // The observers write the end frame as top and height. "352+216" is a keyboard resting on the
    // bottom of a 568-point screen, and "568+216" is the same keyboard moved just below it.
    for (const char* name : {NotificationNames::KeyboardWillShow, NotificationNames::KeyboardDidShow,
                             NotificationNames::KeyboardWillHide, NotificationNames::KeyboardDidHide})
      tokens.push_back(NotificationCenter::Default().AddObserver(name, [this](const Notification& n) {
        auto end = n.Get<Rect>(KeyboardInfo::FrameEnd);
        log.Add(n.Name + " " + std::to_string(int(end.Y())) + "+" + std::to_string(int(end.Height())));
      }));
  }
  // The field reports through its delegate and through control events into the same log, which
  // makes the order between the two visible.
  std::shared_ptr<TextField> Field(const std::string& name, double y) {
    auto field = std::make_shared<TextField>(Rect{0, y, 200, 30});
    field->SetDelegate(std::make_shared<LoggingDelegate>(name, &log));
    field->AddTarget([this, name] { log.Add(name + " editing-did-begin"); }, ControlEvent::EditingDidBegin);
    field->AddTarget([this, name] { log.Add(name + " editing-did-end"); }, ControlEvent::EditingDidEnd);
    window->AddSubview(field);
    return field;
  }
  LoggingDelegate& DelegateOf(const std::shared_ptr<TextField>& field) {
    // The cast is unchecked. It holds for fields made by Field(), which installs a
    // LoggingDelegate.
    return static_cast<LoggingDelegate&>(*field->Delegate());
  }
  std::shared_ptr<Window> window;
  std::vector<std::shared_ptr<NotificationToken>> tokens;
  CallLog log;
};

TEST_F(TextInputTest, FocusMovesWithoutAHideAndResignHidesTheKeyboard) {
  auto a = Field("A", 0);
  auto b = Field("B", 40);
  EXPECT_TRUE(a->BecomeFirstResponder());
  // The delegate hears of the start before the control event fires, and the keyboard comes after
  // both.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"A should-begin", "A did-begin", "A editing-did-begin",
                                                  "KeyboardWillShow 352+216", "KeyboardDidShow 352+216"}));
  EXPECT_TRUE(a->BecomeFirstResponder());  // already: nothing happens
  EXPECT_TRUE(log.Take().empty());
  EXPECT_TRUE(b->BecomeFirstResponder());
  // The new field is asked before the old one, so a refusal by B would leave A undisturbed. A has
  // ended completely before B begins. The keyboard announces its frame again but sends no hide in
  // between.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"B should-begin", "A should-end", "A did-end", "A editing-did-end",
                                                  "B did-begin", "B editing-did-begin", "KeyboardWillShow 352+216",
                                                  "KeyboardDidShow 352+216"}));
  EXPECT_EQ(window->FirstResponder(), b);
  EXPECT_TRUE(b->ResignFirstResponder());
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"B should-end", "B did-end", "B editing-did-end",
                                                  "KeyboardWillHide 568+216", "KeyboardDidHide 568+216"}));
  EXPECT_FALSE(Keyboard::IsShown());
}

TEST_F(TextInputTest, RefusalsAndInputsThatCannotFocus) {
  auto a = Field("A", 0);
  auto b = Field("B", 40);
  a->BecomeFirstResponder();
  log.Take();
  DelegateOf(a).allowEnd = false;
  EXPECT_FALSE(b->BecomeFirstResponder());  // A refuses to end
  // B agreed to begin but hears nothing more once A refuses to end, and A stays the first
  // responder.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"B should-begin", "A should-end"}));
  EXPECT_FALSE(a->ResignFirstResponder());
  DelegateOf(a).allowEnd = true;
  DelegateOf(b).allowBegin = false;
  EXPECT_FALSE(b->BecomeFirstResponder());
  EXPECT_EQ(window->FirstResponder(), a);
  b->SetEnabled(false);
  // Allowed again, so that being disabled is the one reason left for the refusal below.
  DelegateOf(b).allowBegin = true;
  EXPECT_FALSE(b->BecomeFirstResponder());  // disabled
  auto hidden = Field("H", 80);
  hidden->SetHidden(true);
  EXPECT_FALSE(hidden->BecomeFirstResponder());
  auto loose = std::make_shared<TextField>(Rect{});
  EXPECT_FALSE(loose->BecomeFirstResponder());  // in no window
  auto view = std::make_shared<TextView>(Rect{0, 200, 200, 100});
  view->SetEditable(false);
  window->AddSubview(view);
  EXPECT_FALSE(view->BecomeFirstResponder());
  EXPECT_FALSE(view->UserEdit({0, 0}, "x"));
  EXPECT_EQ(view->Text(), "");
  // Removing the first responder from the window ends its editing.
  log.Take();
  // Removal does not ask: "should-end" is missing from the log, because the field is leaving the
  // window whatever its delegate would say. The end callbacks and the keyboard's hide still take
  // place.
  a->RemoveFromSuperview();
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"A did-end", "A editing-did-end", "KeyboardWillHide 568+216",
                                                  "KeyboardDidHide 568+216"}));
  EXPECT_EQ(window->FirstResponder(), nullptr);
}

TEST_F(TextInputTest, KeyboardFramesFollowProfileOrientationAccessoryAndInputView) {
  auto field = Field("A", 0);
  // The height is that of the system keyboard or of the input view, plus the accessory: 162 + 30 =
  // 192 for the phone in landscape, 264 + 30 = 294 for the pad in portrait, 216 + 30 = 246 on the
  // notch phone. The top is the screen height less that, as in 1024 - 294 = 730. The width is the
  // screen's, although the accessory and input views are created 320 wide.
  struct Case {
    DeviceProfile Profile;
    DeviceOrientation Orientation;
    double Accessory;  // 0: none
    double Input;      // 0: the system keyboard
    Rect Expected;
  } cases[] = {
      {DeviceProfile::Phone(), DeviceOrientation::Portrait, 0, 0, {0, 352, 320, 216}},
      {DeviceProfile::Phone(), DeviceOrientation::LandscapeLeft, 30, 0, {0, 128, 568, 192}},
      {DeviceProfile::Pad(), DeviceOrientation::Portrait, 30, 0, {0, 730, 768, 294}},
      {DeviceProfile::Pad(), DeviceOrientation::LandscapeRight, 0, 200, {0, 568, 1024, 200}},
      {DeviceProfile::PhoneNotch(), DeviceOrientation::Portrait, 30, 216, {0, 566, 375, 246}},
  };
  for (const auto& c : cases) {
    // Focus is given up first because input views are picked up when a field becomes first
    // responder. Without this, later passes would keep the keyboard of the pass before.
    field->ResignFirstResponder();
    Application::Shared().SetProfile(c.Profile);
    OrientationChange::Perform(c.Orientation);
    window->SetFrame(Screen::Main().Bounds());
    field->SetInputAccessoryView(c.Accessory > 0 ? std::make_shared<Toolbar>(Rect{0, 0, 320, c.Accessory}) : nullptr);
    field->SetInputView(c.Input > 0 ? std::make_shared<View>(Rect{0, 0, 320, c.Input}) : nullptr);
    ASSERT_TRUE(field->BecomeFirstResponder()) << c.Profile.Name;
    EXPECT_EQ(Keyboard::Frame(), c.Expected) << c.Profile.Name;
    EXPECT_EQ(Keyboard::KeyboardWindow()->Frame(), c.Expected);
    // The keyboard's window stands last in the list of windows, but it must not take the key
    // status from the window being edited.
    EXPECT_EQ(Application::Shared().Windows().back(), Keyboard::KeyboardWindow());
    EXPECT_EQ(Application::Shared().KeyWindow(), window);
  }
}

TEST_F(TextInputTest, AChangedInputViewTakesEffectOnlyOnTheNextBecome) {
  auto field = Field("A", 0);
  field->BecomeFirstResponder();
  // 10 points taller than the system keyboard, so the reported frame tells which of the two is
  // shown: 568 - 226 = 342.
  auto picker = std::make_shared<View>(Rect{0, 0, 320, 216 + 10});
  field->SetInputView(picker);
  EXPECT_EQ(Keyboard::ShownInputView(), nullptr);
  log.Take();
  field->ResignFirstResponder();
  field->BecomeFirstResponder();
  auto calls = log.Take();
  // The first three entries are the end of editing. The hide still reports 216, the height of the
  // keyboard that was actually on screen, although the picker was set by then.
  EXPECT_EQ(calls[3], "KeyboardWillHide 568+216");
  EXPECT_EQ(calls.back(), "KeyboardDidShow 342+226");
  EXPECT_EQ(Keyboard::ShownInputView(), picker);
  EXPECT_EQ(picker->Window(), Keyboard::KeyboardWindow());
}

TEST_F(TextInputTest, UserEditsGoThroughShouldChangeAndReplaceTheSelection) {
  auto field = Field("A", 0);
  int changed = 0;
  field->AddTarget([&] { ++changed; }, ControlEvent::EditingChanged);
  field->BecomeFirstResponder();
  // Typing goes in one character at a time, with one change event each. Positions count characters
  // and not bytes: the "é" takes two bytes in UTF-8, yet the caret ends at 5.
  field->UserType("héllo");
  EXPECT_EQ(field->Text(), "héllo");
  EXPECT_EQ(changed, 5);
  EXPECT_EQ(field->SelectedRange(), (TextRange{5, 0}));
  DelegateOf(field).refuse = "!";
  field->UserType("!");
  EXPECT_EQ(field->Text(), "héllo");
  EXPECT_EQ(changed, 5);
  field->SetSelectedRange({1, 3});  // "éll"
  // The three selected characters are replaced in a single change, and the caret lands behind the
  // inserted text at 1 + 2 = 3.
  field->InsertText("EY");
  EXPECT_EQ(field->Text(), "hEYo");
  EXPECT_EQ(field->SelectedRange(), (TextRange{3, 0}));
  EXPECT_EQ(changed, 6);
  // The text has four characters, so a start of 10 moves back to 4 and no length remains.
  field->SetSelectedRange({10, 4});  // clamped
  EXPECT_EQ(field->SelectedRange(), (TextRange{4, 0}));
  field->UserClear();
  EXPECT_EQ(field->Text(), "");
  log.Take();
  field->UserReturn();
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"A should-return"}));
  EXPECT_EQ(window->FirstResponder(), field);  // return moves nothing by itself
  field->SetText("code");  // code changes fire nothing
  // Five typed characters, one insertion and one clear make seven. The refused "!" and the SetText
  // above add nothing.
  EXPECT_EQ(changed, 7);

  auto notes = std::make_shared<TextView>(Rect{0, 100, 200, 100});
  window->AddSubview(notes);
  TouchRouter::Tap({10, 110});
  EXPECT_EQ(window->FirstResponder(), notes);
  notes->UserType("a");
  // In a text view return inserts a line break, while in the text field above it left the text and
  // the focus alone.
  notes->UserReturn();
  notes->UserType("b");
  EXPECT_EQ(notes->Text(), "a\nb");
}

TEST_F(TextInputTest, TheSearchBarAsksBeforeEditingAndItsCancelIsOnlyThereWhenShown) {
  struct Delegate : SearchBarDelegate {
    CallLog* Log;
    bool ShouldBeginEditing(SearchBar& bar) override {
      Log->Add("should-begin");
      // The button is requested in the middle of the start of editing, so it cannot be there for
      // the tap that causes this call.
      bar.SetShowsCancelButton(true);
      return true;
    }
    void CancelButtonClicked(SearchBar&) override { Log->Add("cancel"); }
    void TextDidChange(SearchBar&, const std::string& text) override { Log->Add("text " + text); }
  };
  auto bar = std::make_shared<SearchBar>(Rect{0, 0, 320, 44});
  auto delegate = std::make_shared<Delegate>();
  delegate->Log = &log;
  bar->SetDelegate(delegate);
  window->AddSubview(bar);
  Idle();
  auto outcome = TouchRouter::Tap({290, 20});  // where Cancel would be: not shown, the bar takes it
  EXPECT_EQ(outcome.Receiver, bar);
  EXPECT_TRUE(bar->IsFirstResponder());
  // Lets the bar lay out the Cancel button it has just been told to show. The second tap at the
  // same point then finds the button.
  Idle();
  log.Take();
  bar->UserType("ab");
  outcome = TouchRouter::Tap({290, 20});
  EXPECT_EQ(outcome.Receiver, bar->CancelButton());
  // The text callback gets the whole text after each character, not the character typed.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"text a", "text ab", "cancel"}));
  EXPECT_TRUE(bar->IsFirstResponder());  // the delegate resigns, not the bar
}

}  // namespace

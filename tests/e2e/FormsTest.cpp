// A form with a row of every kind, through the driver on a phone and on a
// pad: each row edits the entity through its editor or picker (pickers are
// pushed on the phone and shown in popups on the pad), the keyboard
// navigator walks the text fields, and a refused save stays open.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include <nlohmann/json.hpp>

#include "model/store/ColorOption.h"
#include "model/RowMap.h"
#include "platform/Button.h"
#include "platform/Keyboard.h"
#include "platform/TableView.h"
#include "platform/NavigationController.h"
#include "platform/Window.h"
#include "platform/RecordBuilder.h"
#include "platform/TypeRegistry.h"
#include "platform/graphics/Color.h"
#include "shell/theme/AlertHelper.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/forms/ColorPickRequest.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/forms/NamedColorPickRequest.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/app/ShellTypes.h"
#include "support/FormsDriverTest.h"

using namespace QuarnLib;

namespace {

// The entity: one member per kind of row.
class Sample : public Platform::Record {
 public:
  std::optional<std::string> Name, Notes, Secret, Menu, List, Fixed = "fixed", Colour, Named, Day, Moment;
  int32_t Count = 7;
  bool Enabled = false;

  static const Platform::RecordDescriptor& Describe() {
    static const auto d = Platform::RecordBuilder<Sample>("Sample")
                              .OptionalText("Name", &Sample::Name)
                              .OptionalText("Notes", &Sample::Notes)
                              .Int32("Count", &Sample::Count)
                              .OptionalText("Secret", &Sample::Secret)
                              .Bool("Enabled", &Sample::Enabled)
                              .OptionalText("Menu", &Sample::Menu)
                              .OptionalText("List", &Sample::List)
                              .OptionalText("Fixed", &Sample::Fixed)
                              .OptionalText("Colour", &Sample::Colour)
                              .OptionalText("Named", &Sample::Named)
                              .OptionalText("Day", &Sample::Day)
                              .OptionalText("Moment", &Sample::Moment)
                              .Build();
    return d;
  }
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

// What the pickers reported, in order.
std::vector<std::string>& Picks() {
  static std::vector<std::string> picks;
  return picks;
}

// The list behind the form: one sample; a save keeps what it was given.
class SampleList : public BaseListModel {
 public:
  static inline std::shared_ptr<Platform::Object> Saved;
  void Load(const std::shared_ptr<ChildParameter>&) override { SetRows(std::vector<ObjectPtr>{std::make_shared<Sample>()}); }
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) override {
    Saved = item;
    return true;
  }
};

DetailItemPtr Row(int32_t kind, const char* key, const char* title) {
  return std::make_shared<DetailItem>(kind, key, title);
}

// Every kind of row; a save needs a name.
class SampleForm : public DetailScreenController {
 public:
  explicit SampleForm(const std::shared_ptr<BaseScreenController>& owner) : DetailScreenController(owner) {
    using K = DetailItemKind;
    TitleText = "Sample";
    auto menu = Row(K::MenuChoice, "Menu", "Menu");
    menu->Options = {"apple", "banana", "cherry"};
    auto list = Row(K::ListChoice, "List", "List");
    list->Options = {"x-ray", "yankee", "zulu"};
    auto colour = Row(K::Color, "Colour", "Colour");
    colour->OnPicked = [this](const std::any&) { Picks().push_back("colour picked, row " + ColourRowText()); };
    colour->OnPickCancelled = [](const std::any&) { Picks().push_back("colour cancelled"); };
    auto named = Row(K::NamedColor, "Named", "Named");
    named->OnPicked = [](const std::any& entry) {
      Picks().push_back("named " + std::any_cast<std::shared_ptr<ColorOption>>(entry)->Name.value_or(""));
    };
    Items = {Row(K::Header, "", "Texts"),    Row(K::Text, "Name", "Name"),     Row(K::LongText, "Notes", "Notes"),
             Row(K::Number, "Count", "Count"), Row(K::Secret, "Secret", "Secret"), Row(K::Switch, "Enabled", "Enabled"),
             Row(K::Header, "", "Choices"),  menu,                               list,
             Row(K::ReadOnly, "Fixed", "Fixed"), colour,                         named,
             Row(K::Header, "", "Dates"),    Row(K::Date, "Day", "Day"),       Row(K::DateTime, "Moment", "Moment"),
             Row(K::Selectable, "Tick", "Tick")};
  }
  bool Validate(const std::shared_ptr<Platform::Object>& item) override {
    if (Platform::CheckedCast<Sample>(item)->Name.value_or("").empty()) {
      AlertHelper::ShowMessages({"Please enter a name."});
      return false;
    }
    return true;
  }
  std::string ColourRowText() const {
    return std::dynamic_pointer_cast<Sample>(Item())->Colour.value_or("(none)");
  }
};

// The colour picker: two buttons that confirm with red or cancel.
class TestColorPicker : public OrientationScreenController {
 public:
  explicit TestColorPicker(std::shared_ptr<ColorPickRequest> request) : request_(std::move(request)) {}
  void AfterViewDidLoad() override {
    SetTitle(request_->Title);
    AddButton("Use red", [this] { request_->Done(Platform::Color::FromRGB(1, 0, 0)); }, 100);
    AddButton("Give up", [this] { request_->Cancel(request_->InitialColor); }, 160);
  }

 private:
  void AddButton(const char* title, std::function<void()> run, double y) {
    auto button = Platform::Button::Create();
    button->SetTitle(title);
    button->SetFrame({20, y, 200, 44});
    button->AddTarget(std::move(run), Platform::ControlEvent::TouchUpInside);
    View()->AddSubview(button);
  }
  std::shared_ptr<ColorPickRequest> request_;
};

// The named-colour list: one button that picks "Teal".
class TestNamedColors : public BaseScreenController {
 public:
  explicit TestNamedColors(std::shared_ptr<NamedColorPickRequest> request) : request_(std::move(request)) {}
  void AfterViewDidLoad() override {
    BaseScreenController::AfterViewDidLoad();
    auto button = Platform::Button::Create();
    button->SetTitle("Teal");
    button->SetFrame({20, 100, 200, 44});
    button->AddTarget(
        [this] {
          auto teal = std::make_shared<ColorOption>();
          teal->Name = "Teal";
          request_->Callback(teal);
        },
        Platform::ControlEvent::TouchUpInside);
    View()->AddSubview(button);
  }

 private:
  std::shared_ptr<NamedColorPickRequest> request_;
};

// The colour list a named-colour pick opens: an empty list of its own type.
class ColorPickStandIn : public BaseListModel {};

class FormsTest : public QuarnTest::FormsDeviceTest {
 protected:
  void SetUp() override {
    FormsDeviceTest::SetUp();
    Picks().clear();
    SampleList::Saved.reset();
    // The sample list and form stand in the root's places, and two test
    // pickers in the colour pickers'.
    auto& registry = Platform::TypeRegistry::App();
    registry.Clear();
    RegisterShellTypes(registry);
    registry.Register<SampleList>("FormsTest.SampleList", BaseListModel::TypeName).WithFactory([] {
      return std::make_shared<SampleList>();
    });
    registry.Register<SampleForm>("FormsTest.SampleForm", DetailScreenController::TypeName)
        .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
          return std::make_shared<SampleForm>(Platform::CheckedCast<BaseScreenController>(owner));
        });
    registry.Register<TestColorPicker>("FormsTest.ColorPicker")
        .WithArgumentFactory([](const std::shared_ptr<Platform::Object>& argument) -> std::shared_ptr<Platform::Object> {
          return std::make_shared<TestColorPicker>(Platform::CheckedCast<ColorPickRequest>(argument));
        });
    registry.Register<TestNamedColors>("FormsTest.NamedColors")
        .WithArgumentFactory([](const std::shared_ptr<Platform::Object>& argument) -> std::shared_ptr<Platform::Object> {
          return std::make_shared<TestNamedColors>(Platform::CheckedCast<NamedColorPickRequest>(argument));
        });
    registry.Register<ColorPickStandIn>("FormsTest.ColorPickList", BaseListModel::TypeName).WithFactory([] {
      return std::make_shared<ColorPickStandIn>();
    });
    registry.SubstituteForTest(TypeNames::BridgeListModel, "FormsTest.SampleList");
    registry.SubstituteForTest(TypeNames::BridgeDetailScreenController, "FormsTest.SampleForm");
    registry.SubstituteForTest(ColorPickRequest::PickerTypeName, "FormsTest.ColorPicker");
    registry.SubstituteForTest(NamedColorPickRequest::ScreenTypeName, "FormsTest.NamedColors");
    registry.SubstituteForTest(TypeNames::ColorPickListModel, "FormsTest.ColorPickList");
    LaunchApp(Device());
    // Edit the one sample (a copy of it).
    ASSERT_TRUE(Tap("0").Ok);
    ASSERT_TRUE(Tap("t2").Ok);
    ASSERT_EQ(FrontTitle(), "Edit Sample") << Render();
  }

  std::shared_ptr<Sample> Entity() { return std::dynamic_pointer_cast<Sample>(Form()->Item()); }
  std::shared_ptr<SampleForm> Form() {
    auto root = std::dynamic_pointer_cast<Platform::NavigationController>(
        QuarnLibApplication::Current()->Window()->RootViewController());
    if (IsPad()) {
      auto grid = std::dynamic_pointer_cast<BaseScreenController>(root->ViewControllers().front());
      auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(grid->OpenPopup()->Content());
      return std::dynamic_pointer_cast<SampleForm>(navigation->ViewControllers().front());
    }
    for (const auto& screen : root->ViewControllers())
      if (auto form = std::dynamic_pointer_cast<SampleForm>(screen)) return form;
    return nullptr;
  }
  // Hides the keyboard and brings the row of the section into view.
  void ShowRow(const std::string& path) {
    if (!Scene().Keyboard.empty()) {
      ASSERT_TRUE(Tap("acc:Hide keyboard").Ok);
    }
    auto rows = Scene().Front().FormRows;
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(Driver().Scroll(rows.front().Id, path).Ok);
  }
  // The picker a row opened: pushed on the phone, in a popup on the pad.
  void ExpectPickerShown(const std::string& title) {
    auto scene = Scene();
    if (IsPad()) {
      ASSERT_EQ(scene.Popups.size(), 2u) << scene.Render();
      EXPECT_EQ(scene.Popups.front().Content.Title, title);
    } else {
      EXPECT_EQ(scene.Main.Title, title) << scene.Render();
    }
  }
  void ExpectBackOnTheForm() {
    auto scene = Scene();
    EXPECT_EQ(scene.Front().Title, "Edit Sample") << scene.Render();
    if (IsPad()) {
      EXPECT_EQ(scene.Popups.size(), 1u);
    }
  }
};

TEST_P(FormsTest, TextNumberSecretAndSwitchRowsWriteTheEntityAsTheyAreEdited) {
  ASSERT_TRUE(Type("Ada", "f1").Ok);
  EXPECT_EQ(Entity()->Name, "Ada");
  // Numbers: a number (white space around it and a plus allowed), text that
  // is none (null, which the integer member takes as 0; the save refuses
  // it, below), empty (0).
  struct Case {
    const char* typed;
    int32_t stored;
  };
  for (const Case& c : {Case{"42", 42}, Case{"12a", 0}, Case{"", 0}, Case{"-3", -3}, Case{" 15", 15},
                        Case{"+15", 15}, Case{"16 ", 16}, Case{"+-3", 0}}) {
    ASSERT_TRUE(Clear("f3").Ok);
    if (*c.typed) {
      ASSERT_TRUE(Type(c.typed).Ok);
    }
    EXPECT_EQ(Entity()->Count, c.stored) << c.typed;
  }
  EXPECT_EQ(FormRow("Count").Hint, "numbers");
  ASSERT_TRUE(Type("pssst", "f4").Ok);
  EXPECT_EQ(Entity()->Secret, "pssst");
  EXPECT_EQ(FormRow("Secret").Kind, "secure");
  EXPECT_EQ(Render().find("pssst"), std::string::npos);
  ASSERT_TRUE(Toggle("f5").Ok);
  EXPECT_TRUE(Entity()->Enabled);
  EXPECT_EQ(FormRow("Enabled").Value, "on");
  EXPECT_EQ(FormRow("Fixed").Value, "fixed");
  // Back asks before the edits are dropped: Keep editing stays, Discard
  // leaves. The pad's form closes with its Cancel button.
  if (!IsPad()) {
    ASSERT_TRUE(Back().Ok);
    ASSERT_TRUE(Scene().Alert) << Render();
    EXPECT_EQ(Scene().Alert->Actions, (std::vector<std::string>{"Discard", "Keep editing"}));
    ASSERT_TRUE(Alert("Keep editing").Ok);
    ExpectBackOnTheForm();
    ASSERT_TRUE(Back().Ok);
    ASSERT_TRUE(Alert("Discard").Ok);
    EXPECT_EQ(FrontTitle(), "Bridges") << Render();
  }
}

TEST_P(FormsTest, TheKeyboardNavigatorWalksTheTextFieldsWithNextAndDone) {
  std::vector<std::string> returnKeys;
  // The form's own save button is named Save, not the bar's Show row, whose
  // code it shares.
  std::vector<std::string> toolbar;
  const auto shown = Scene();
  for (const auto& item : shown.Front().Toolbar) toolbar.push_back(item.Id + ":" + item.Title);
  EXPECT_NE(std::find(toolbar.begin(), toolbar.end(), "t31:Save"), toolbar.end()) << Render();
  ASSERT_TRUE(Tap("f1").Ok);
  auto scene = Scene();
  EXPECT_EQ(scene.AccessoryItems,
            (std::vector<std::string>{"Previous", "Next", "Hide keyboard", "Show row"}));
  // Name, Count, Secret, Day, Moment: return moves to the next, Done on the last.
  const std::vector<std::string> order = {"f1", "f3", "f4", "f13", "f14"};
  for (std::size_t i = 0; i < order.size(); ++i) {
    scene = Scene();
    EXPECT_EQ(scene.FirstResponder, order[i]) << scene.Render();
    for (const auto& row : scene.Front().FormRows) {
      if (row.Id == order[i]) {
        EXPECT_EQ(row.ReturnKey, i + 1 == order.size() ? "Done" : "Next");
      }
    }
    ASSERT_TRUE(Return().Ok);
  }
  EXPECT_EQ(Scene().Keyboard, "");  // the last one's return hides the keyboard
  // Previous from the first field only hides the keyboard.
  ShowRow("0.0");
  ASSERT_TRUE(Tap("f1").Ok);
  ASSERT_TRUE(Tap("acc:Previous").Ok);
  EXPECT_EQ(Scene().Keyboard, "");
  ASSERT_TRUE(Tap("f3").Ok);
  ASSERT_TRUE(Tap("acc:Previous").Ok);
  EXPECT_EQ(Scene().FirstResponder, "f1");
}

TEST_P(FormsTest, TheLongTextEditorWritesWhatItsAlertHolds) {
  ASSERT_TRUE(Tap("f2").Ok);
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert) << scene.Render();
  EXPECT_EQ(scene.Alert->Actions, std::vector<std::string>{"OK"});  // no cancel
  ASSERT_TRUE(Type("first line\nsecond line", "i:alert").Ok);
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_EQ(Entity()->Notes, "first line\nsecond line");
  EXPECT_EQ(FormRow("Notes").Value, "first line\nsecond line");
}

TEST_P(FormsTest, PopupMenuAndSelectListChoicesWriteTheChosenText) {
  ShowRow("1.0");
  ASSERT_TRUE(Tap("f7").Ok);
  auto scene = Scene();
  ASSERT_FALSE(scene.Popups.empty()) << scene.Render();
  std::vector<std::string> entries;
  for (const auto& item : scene.Popups.front().Content.Items) entries.push_back(item.Title);
  EXPECT_EQ(entries, (std::vector<std::string>{"apple", "banana", "cherry"}));
  ASSERT_TRUE(Tap("m1").Ok);
  EXPECT_EQ(Entity()->Menu, "banana");
  EXPECT_EQ(FormRow("Menu").Value, "banana");
  ExpectBackOnTheForm();

  ASSERT_TRUE(Tap("f8").Ok);
  ExpectPickerShown("Select");
  ASSERT_TRUE(Tap("d2").Ok);
  ExpectBackOnTheForm();
  EXPECT_EQ(Entity()->List, "zulu");
  EXPECT_EQ(FormRow("List").Value, "zulu");
}

TEST_P(FormsTest, TheSelectListsBackLeavesItWithoutAChoice) {
  ShowRow("1.0");
  const auto before = Entity()->List;
  ASSERT_TRUE(Tap("f8").Ok);
  ExpectPickerShown("Select");
  // The list's own toolbar Back, alone in its popup on a pad.
  std::string back;
  for (const auto& element : Scene().Elements)
    if (!element.Covered && element.Id.starts_with("t12")) back = element.Id;
  ASSERT_FALSE(back.empty()) << Render();
  ASSERT_TRUE(Tap(back).Ok) << Render();
  ExpectBackOnTheForm();
  EXPECT_EQ(Entity()->List, before);
}

TEST_P(FormsTest, ColourRowsWriteThePickedColourAndACancelWritesNothing) {
  ShowRow("1.0");
  ASSERT_TRUE(Tap("f10").Ok);
  ExpectPickerShown("Colour");
  ASSERT_TRUE(TapTitle("Give up").Ok);
  ExpectBackOnTheForm();
  EXPECT_FALSE(Entity()->Colour);
  ASSERT_TRUE(Tap("f10").Ok);
  ASSERT_TRUE(TapTitle("Use red").Ok);
  ExpectBackOnTheForm();
  EXPECT_EQ(Entity()->Colour, "FF0000");
  EXPECT_EQ(FormRow("Colour").Value, "FF0000");

  ASSERT_TRUE(Tap("f11").Ok);
  ExpectPickerShown("Pick a Colour");
  ASSERT_TRUE(TapTitle("Teal").Ok);
  ExpectBackOnTheForm();
  EXPECT_EQ(Entity()->Named, "Teal");
  EXPECT_EQ(FormRow("Named").Value, "Teal");
  // The colour row calls back before it writes, the named-colour row after.
  EXPECT_EQ(Picks(), (std::vector<std::string>{"colour cancelled", "colour picked, row (none)", "named Teal"}));
}

TEST_P(FormsTest, DateRowsWriteThePickedDateAsText) {
  ShowRow("2.0");
  ASSERT_TRUE(Tap("f13").Ok);
  EXPECT_EQ(Scene().Keyboard, "date");
  ASSERT_TRUE(Pick("picker", "2025-03-04").Ok);
  EXPECT_EQ(Entity()->Day, "2025-03-04") << Render();
  EXPECT_EQ(FormRow("Day").Value, "2025-03-04");
  ASSERT_TRUE(Return().Ok);
  EXPECT_EQ(Scene().FirstResponder, "f14") << Render();
  ASSERT_TRUE(Pick("picker", "2025-03-04 10:30").Ok);
  EXPECT_EQ(Entity()->Moment, "2025-03-04 10:30:00");
}

TEST_P(FormsTest, ASelectableRowFollowsTheSelectionAndARefusedSaveStaysOpen) {
  ShowRow("2.2");
  ASSERT_TRUE(Tap("r2.2").Ok);
  EXPECT_TRUE(Form()->Items.back()->Selected) << Render();

  ASSERT_TRUE(TapTitle("Save").Ok);
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert);
  EXPECT_EQ(scene.Alert->Message, "Please enter a name.");
  ASSERT_TRUE(Alert("OK").Ok);
  ExpectBackOnTheForm();
  EXPECT_FALSE(SampleList::Saved);

  ShowRow("0.0");
  ASSERT_TRUE(Type("Ada", "f1").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_TRUE(SampleList::Saved);
  EXPECT_EQ(std::dynamic_pointer_cast<Sample>(SampleList::Saved)->Name, "Ada");
  EXPECT_EQ(FrontTitle(), "Bridges");
  EXPECT_TRUE(Scene().Popups.empty());
}

// A number row whose text is no number would save as 0: the save is refused
// with a message that names the row, and goes through once the text reads.
TEST_P(FormsTest, ANumberRowThatHoldsNoNumberRefusesTheSave) {
  ASSERT_TRUE(Type("Ada", "f1").Ok);
  ASSERT_TRUE(Clear("f3").Ok);
  ASSERT_TRUE(Type("12a").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert) << scene.Render();
  EXPECT_EQ(scene.Alert->Message, "Count: please enter a whole number.");
  ASSERT_TRUE(Alert("OK").Ok);
  ExpectBackOnTheForm();
  EXPECT_FALSE(SampleList::Saved);

  ASSERT_TRUE(Clear("f3").Ok);
  ASSERT_TRUE(Type(" +12 ").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_TRUE(SampleList::Saved) << Render();
  EXPECT_EQ(std::dynamic_pointer_cast<Sample>(SampleList::Saved)->Count, 12);
}

TEST_P(FormsTest, TheKeyboardInsetsTheTableAndTheDelayedFieldNavigationDoesNotKeepItsScreen) {
  std::weak_ptr<SampleForm> form = Form();
  ASSERT_TRUE(Tap("f1").Ok);
  // The table's own frame and the keyboard's height against the screen's:
  // the phone's full-screen form is covered, the pad's popup form is not.
  const double keyboard = Platform::Keyboard::Frame().Height();
  const Platform::EdgeInsets expected = IsPad() ? Platform::EdgeInsets{} : Platform::EdgeInsets{0, 0, keyboard, 0};
  EXPECT_EQ(form.lock()->tableView->ContentInset(), expected);
  EXPECT_EQ(form.lock()->tableView->ScrollIndicatorInsets(), expected);
  Advance(DetailScreenController::NavigateFieldDelayMilliseconds);
  ASSERT_TRUE(Tap("acc:Hide keyboard").Ok);
  EXPECT_EQ(form.lock()->tableView->ContentInset(), Platform::EdgeInsets{});

  // Closed before the delayed navigation runs: the screen goes, and the
  // navigation then does nothing.
  ASSERT_TRUE(Tap("f1").Ok);
  if (IsPad()) {
    ASSERT_TRUE(TapTitle("Cancel").Ok);
  } else {
    ASSERT_TRUE(Back().Ok);
  }
  RunUntilIdle();
  EXPECT_TRUE(form.expired());
  Advance(DetailScreenController::NavigateFieldDelayMilliseconds);
  EXPECT_EQ(FrontTitle(), "Bridges");
}

INSTANTIATE_TEST_SUITE_P(Devices, FormsTest, ::testing::Values("phone", "pad"));

}  // namespace

// The layout and save rules of the detail forms that every editor reuses,
// as tables of cases: the caption column's floor, labels beside or below
// their captions, row and header heights, the popup sizes, the number rows'
// reading and the selection after a save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/RowMap.h"
#include "records/NodeDescriptor.h"
#include "platform/Label.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "platform/graphics/TextMeasurer.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/forms/DetailScreenDataSource.h"
#include "shell/forms/DetailScreenDelegate.h"
#include "shell/forms/DetailTableViewCell.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/MainGridScreenController.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"
#include "support/ShellTestApp.h"

using namespace QuarnLib;
using K = DetailItemKind;

namespace {

constexpr double TableHeight = 600;

// The list behind the owner: its rows, a filter, and saves that it takes.
class RulesList : public BaseListModel {
 public:
  std::vector<ObjectPtr> Stored;
  int Loads = 0;
  void Load(const std::shared_ptr<ChildParameter>&) override {
    ++Loads;
    SetRows(Stored);
  }
  // Takes every save. Only an Add changes Stored, by appending the item, so the screen's action
  // code must be set before a test saves; an edit returns true and leaves the rows as they are.
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) override {
    if (Screen() && Screen()->ActionCode == ActionCode::Add) Stored.push_back(item);
    return true;
  }
};

// Builds forms without showing them: Owner makes the grid and list behind a form, and Form adds
// items, an entity, a table, a data source and a delegate. Tests that build a form call LaunchApp
// first, because the label font comes from the running application's theme.
class DetailFormRulesTest : public QuarnTest::ShellDriverTest {
 protected:
  void SetUp() override {
    ShellDriverTest::SetUp();
    // The root list the application starts on.
    QuarnTest::RegisterShellTestTypes({TypeNames::BridgeListModel});
  }

  // An owner grid with a list of `rows` rows (not shown).
  std::shared_ptr<MainGridScreenController> Owner(int rows = 0) {
    auto owner = std::make_shared<MainGridScreenController>();
    auto node = std::make_shared<NodeDescriptor>();
    node->Name = "FormRules";
    owner->Node = node;
    auto list = std::make_shared<RulesList>();
    for (int i = 0; i < rows; ++i) list->Stored.push_back(std::make_shared<RowMap>());
    list->SetRows(list->Stored);
    list->SetScreen(owner);
    owner->Data = list;
    // The fixture holds each owner until it is destroyed, so an owner outlives the local pointer
    // whatever the form keeps.
    owners_.push_back(owner);
    return owner;
  }

  // A form of these items over a table `width` wide, its data source and
  // delegate made as at the first layout.
  std::shared_ptr<DetailScreenController> Form(std::vector<DetailItemPtr> items, double width,
                                               std::shared_ptr<RowMap> entity = std::make_shared<RowMap>()) {
    auto form = std::make_shared<DetailScreenController>(Owner());
    form->Items = std::move(items);
    form->SetItem(entity);
    form->tableView =
        std::make_shared<Platform::TableView>(Platform::Rect{0, 0, width, TableHeight}, Platform::TableViewStyle::Grouped);
    form->DataSource = DetailScreenDataSource::Create(form);
    form->TableDelegate = std::make_shared<DetailScreenDelegate>(form);
    return form;
  }

  static double TextWidth(const std::string& text) {
    return UIHelper::GetTextSize(text, QuarnLibApplication::Current()->Theme->LabelFont).Width;
  }
  static double RowHeight(DetailScreenController& form, Platform::IndexPath path) {
    // A delegate that gives no height shows up as -1, which no case expects.
    return form.TableDelegate->HeightForRow(*form.tableView, path).value_or(-1);
  }

  std::vector<std::shared_ptr<MainGridScreenController>> owners_;
};

DetailItemPtr Row(int32_t kind, const std::string& key, const std::string& title) {
  return std::make_shared<DetailItem>(kind, key, title);
}

// The floor is 0.35 of the table's width: 140 at 400 and 350 at 1000, where short captions stay
// below it. In the third case the floor is 112 and the long caption plus 25 must win.
TEST_F(DetailFormRulesTest, TheCaptionColumnIsTheWidestCaptionPlus25ButNeverBelowAThirdAndABitOfTheTable) {
  LaunchApp();
  const std::string longCaption = "The request time-out of the bridge, in seconds";
  struct Case {
    double width;
    std::vector<std::string> captions;
    double expected;
  };
  const std::vector<Case> cases = {
      {400, {"A"}, 0.35 * 400},
      {1000, {"Port", "A"}, 0.35 * 1000},
      {320, {"A", longCaption}, TextWidth(longCaption) + 25},
  };
  // Stops the test if a font change made the long caption narrower than the floor, as the third
  // case would then expect the wrong width.
  ASSERT_GT(TextWidth(longCaption) + 25, 0.35 * 320) << "the long caption must beat the floor";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    std::vector<DetailItemPtr> items;
    for (const auto& caption : c.captions) items.push_back(Row(K::Text, caption, caption));
    auto form = Form(items, c.width);
    EXPECT_DOUBLE_EQ(form->DataSource->TitleWidth(), c.expected);
    // Single-line editors start at the caption column's edge.
    for (const auto& editor : form->DataSource->Editors()) EXPECT_DOUBLE_EQ(editor->Frame().X(), c.expected);
  }
}

// Two rows of the same kind differ only in text length: the short one stays beside its caption,
// the long one moves below. The plain text row after them shows that a tall row leaves the next
// one unaffected.
TEST_F(DetailFormRulesTest, ALabelThatNeedsMoreThanOneRowGoesBelowItsCaptionAndMakesItsRowTaller) {
  LaunchApp();
  const double width = 320;
  const std::string shortText = "one line";
  std::string longText;
  for (int i = 0; i < 12; ++i) longText += "a long value that wraps over many lines ";
  auto entity = std::make_shared<RowMap>();
  entity->Values.Set("Short", shortText);
  entity->Values.Set("Long", longText);
  auto form = Form({Row(K::LongText, "Short", "Notes"), Row(K::LongText, "Long", "Notes"), Row(K::Text, "T", "Name")},
                   width, entity);
  const double titleWidth = form->DataSource->TitleWidth();
  const auto& editors = form->DataSource->Editors();
  const auto& font = QuarnLibApplication::Current()->Theme->LabelFont;
  // Expected height of the wrapped text: measured at 15 less than the table's width, with no limit
  // on height.
  const double below = UIHelper::GetTextSize(longText, font, {width - 15, Platform::TextMeasurer::Unlimited}).Height;

  struct Case {
    int item;
    Platform::Rect frame;
    double rowHeight;
    double cellTitleHeight;
  };
  // Beside the caption an editor is 30 high at y 7 in a row of 44. Below it the frame starts at
  // 15, 45 and adds 14 to the text height, and the row adds 44 and another 14: a text 100 high
  // gives a frame of 114 and a row of 172.
  const std::vector<Case> cases = {
      {0, {titleWidth, 7, width - titleWidth, 30}, 44, 0},
      {1, {15, 45, width, below + 14}, 44 + below + 14 + 14, 44},
      {2, {titleWidth, 7, width - titleWidth, 30}, 44, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const auto& editor = editors.at(static_cast<std::size_t>(c.item));
    EXPECT_EQ(editor->Frame(), c.frame);
    const Platform::IndexPath path{0, c.item};
    EXPECT_DOUBLE_EQ(RowHeight(*form, path), c.rowHeight);
    auto cell = std::dynamic_pointer_cast<DetailTableViewCell>(form->DataSource->CellForRow(*form->tableView, path));
    ASSERT_TRUE(cell);
    EXPECT_DOUBLE_EQ(cell->TitleHeight(), c.cellTitleHeight);
    EXPECT_EQ(editor->Superview(), cell->ContentView());
  }
}

// Frames are set by hand here, so the row height must follow the editor's frame at the time of
// asking. Below the caption it is 44 plus the frame height plus 14: 158 for 100 and 88 for 30. The
// selectable row has no editor and stays at 44.
TEST_F(DetailFormRulesTest, RowsAre44HighUnlessTheirEditorSitsBelowTheCaption) {
  LaunchApp();
  auto form = Form({Row(K::ReadOnly, "A", "A"), Row(K::Selectable, "B", "B")}, 400);
  auto label = form->DataSource->Editors().at(0);
  struct Case {
    Platform::Rect frame;
    double rowHeight;
  };
  const std::vector<Case> cases = {
      {{140, 7, 260, 30}, 44},
      {{140, 7, 260, 100}, 44},  // beside the caption: whatever its height
      {{15, 45, 400, 100}, 158},
      {{15, 45, 400, 30}, 88},
  };
  for (const Case& c : cases) {
    label->SetFrame(c.frame);
    EXPECT_DOUBLE_EQ(RowHeight(*form, {0, 0}), c.rowHeight) << c.frame.Height();
  }
  EXPECT_DOUBLE_EQ(RowHeight(*form, {0, 1}), 44) << "a row without an editor";
}

// Sections map a section number to the indexes of its items, and headers are left out of them. In
// the second case the headers are items 0 and 3, so section 0 holds 1 and 2 and section 1 holds 4.
// With no header at all the rows form section 0 with no title, whereas an untitled header gives an
// empty title; both take no height.
TEST_F(DetailFormRulesTest, SectionsStartAtHeadersAndOnlyATitledHeaderTakesHeight) {
  LaunchApp();
  struct Case {
    std::vector<DetailItemPtr> items;
    std::map<int, std::vector<int>> sections;
    std::vector<double> headerHeights;
    std::vector<std::optional<std::string>> headerTitles;
  };
  const std::vector<Case> cases = {
      {{Row(K::Text, "A", "A"), Row(K::Text, "B", "B")}, {{0, {0, 1}}}, {0}, {std::nullopt}},
      {{Row(K::Header, "", ""), Row(K::Text, "A", "A"), Row(K::Text, "B", "B"), Row(K::Header, "", "Login"),
        Row(K::Text, "C", "C")},
       {{0, {1, 2}}, {1, {4}}},
       {0, 44},
       {"", "Login"}},
      {{Row(K::Header, "", "Main"), Row(K::Switch, "A", "A")}, {{0, {1}}}, {44}, {"Main"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    auto form = Form(c.items, 400);
    EXPECT_EQ(form->DataSource->Sections(), c.sections);
    ASSERT_EQ(form->DataSource->NumberOfSections(*form->tableView), static_cast<int>(c.headerHeights.size()));
    for (std::size_t s = 0; s < c.headerHeights.size(); ++s) {
      const int section = static_cast<int>(s);
      EXPECT_EQ(form->TableDelegate->HeightForHeader(*form->tableView, section), c.headerHeights[s]);
      EXPECT_EQ(form->DataSource->TitleForHeader(*form->tableView, section), c.headerTitles[s]);
    }
  }
}

// Empty or blank text reads as 0, while null marks text that is no number. White space is dropped
// at the ends only, one plus may lead, and the value must fit 32 bits: 2147483647 is read and
// 2147483648 is null.
TEST_F(DetailFormRulesTest, NumberRowsReadWhiteSpaceAndAPlusAndNothingElse) {
  struct Case {
    const char* text;
    Platform::Value value;
  };
  const std::vector<Case> cases = {
      {"", 0},           {"   ", 0},       {"15", 15},          {" 15", 15},        {"15\t", 15},
      {"+15", 15},       {" +15 ", 15},    {"-15", -15},        {"2147483647", 2147483647},
      {"12a", nullptr},  {"1 5", nullptr}, {"+", nullptr},      {"+-3", nullptr},   {"++3", nullptr},
      {"- 3", nullptr},  {"1.5", nullptr}, {"2147483648", nullptr}, {"0x10", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(DetailScreenDataSource::NumberValue(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(DetailFormRulesTest, ANumberRowThatHoldsNoNumberIsNamedAndTheFormIsNotSaved) {
  LaunchApp();
  auto form = Form({Row(K::Number, "Port", "Port"), Row(K::Number, "Timeout", "Timeout"), Row(K::Text, "Host", "Host")},
                   400);
  auto owner = Platform::CheckedCast<MainGridScreenController>(form->Owner());
  // With Add, a save that went through would append to Stored, so an empty Stored below proves
  // that the list took nothing.
  owner->ActionCode = ActionCode::Add;
  auto field = [&](int i) {
    return Platform::CheckedCast<Platform::TextField>(form->DataSource->Editors().at(static_cast<std::size_t>(i)));
  };
  field(0)->SetText("80 80");
  field(1)->SetText(" +15 ");
  field(2)->SetText("not a number, and no number row");
  // Only row 0 is reported, by its index: " +15 " reads as 15, and the text row is not checked as
  // a number.
  EXPECT_EQ(form->DataSource->UnreadNumbers(), std::vector<int>{0});
  EXPECT_FALSE(form->Save());
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert) << scene.Render();
  EXPECT_EQ(scene.Alert->Message, "Port: please enter a whole number.");
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_TRUE(std::static_pointer_cast<RulesList>(owner->Data)->Stored.empty());

  field(0)->SetText("8080");
  EXPECT_TRUE(form->Save());
  EXPECT_EQ(std::static_pointer_cast<RulesList>(owner->Data)->Stored.size(), 1u);
}

// A decimal row asks for a number; a whole-number column's row refuses a
// fraction (the server would round it) and asks for a whole number, of any
// length, kept as typed.
TEST_F(DetailFormRulesTest, ADecimalRowAsksForANumberAndAWholeRowRefusesAFraction) {
  // Each pair is a typed text and whether a whole row takes it. Taken text comes back unchanged as
  // text, so 20 digits beyond 64 bits survive; unlike the plain number rows, a leading space is
  // refused.
  const std::vector<std::pair<const char*, bool>> wholeCases = {
      {"7", true}, {"+7", true}, {"-92233720368547758080", true}, {"1.5", false}, {"1e3", false}, {"1.", false},
      {"-", false}, {" 7", false}};
  for (const auto& [text, taken] : wholeCases)
    EXPECT_EQ(DetailScreenDataSource::NumberValue(text, true, true), taken ? Platform::Value(text) : Platform::Value())
        << '"' << text << '"';

  LaunchApp();
  auto price = Row(K::Number, "Price", "Price");
  price->Decimal = true;
  auto count = Row(K::Number, "Count", "Count");
  count->Decimal = true;
  // Whole is set on top of Decimal; the extra flag turns the request for "a number" into one for
  // "a whole number".
  count->Whole = true;
  auto form = Form({price, count}, 400);
  Platform::CheckedCast<MainGridScreenController>(form->Owner())->ActionCode = ActionCode::Add;
  auto field = [&](int i) {
    return Platform::CheckedCast<Platform::TextField>(form->DataSource->Editors().at(static_cast<std::size_t>(i)));
  };
  field(0)->SetText("abc");
  field(1)->SetText("1.5");
  EXPECT_FALSE(form->Save());
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert) << scene.Render();
  // Both unreadable rows are named in one alert, one line each in row order.
  EXPECT_EQ(scene.Alert->Message, "Price: please enter a number.\nCount: please enter a whole number.");
  ASSERT_TRUE(Alert("OK").Ok);
  field(0)->SetText("12.50");
  field(1)->SetText("12");
  EXPECT_TRUE(form->Save());
}

// After an add the new row is the last, so with 3 rows index 3 is selected and with none index 0.
// An edit keeps the selection. With a filter set the selection becomes -1, no row, after either
// action.
TEST_F(DetailFormRulesTest, ASaveSelectsTheAddedRowUnlessTheListIsFiltered) {
  LaunchApp();
  struct Case {
    int rows;
    const char* filter;
    int32_t action;
    int selectedBefore;
    int selectedAfter;
  };
  const std::vector<Case> cases = {
      {0, nullptr, ActionCode::Add, -1, 0},
      {3, nullptr, ActionCode::Add, 1, 3},
      {3, "x", ActionCode::Add, 1, -1},
      {3, nullptr, ActionCode::Edit, 1, 1},
      {3, "x", ActionCode::Edit, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + (c.filter ? " filtered" : "") + " action " + std::to_string(c.action));
    auto form = Form({Row(K::Text, "Name", "Name")}, 400);
    auto owner = Platform::CheckedCast<MainGridScreenController>(form->Owner());
    auto list = std::static_pointer_cast<RulesList>(owner->Data);
    // The owner came with no rows, so resize fills the list with copies of one pointer; the rows
    // share a single RowMap, and only their number matters.
    list->Stored.resize(static_cast<std::size_t>(c.rows), std::make_shared<RowMap>());
    list->SetRows(list->Stored);
    if (c.filter) list->SetFilter(c.filter);
    owner->ActionCode = c.action;
    owner->SelectedIndex = c.selectedBefore;
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(owner->SelectedIndex, c.selectedAfter);
    EXPECT_EQ(owner->ActionCode, 0);
    // SetRows above is no Load, so the count of 1 comes from the save alone.
    EXPECT_EQ(list->Loads, 1) << "the owner loads its rows again";
    EXPECT_FALSE(owner->LoadFlag);
    EXPECT_TRUE(form->IsClosing);
  }
}

// The popup sizes on both devices: a form asks for (titled rows + 2) x 44
// up to the screen height - 200; a select list of n titles is 400 wide and
// (n + 2) x 50 + (n + 3) x 15 high, up to three quarters of the screen.
class DetailFormSizesTest : public DetailFormRulesTest, public ::testing::WithParamInterface<std::string> {};

// A form counts titled rows only: 3 give (3 + 2) x 44 = 220 and none gives 88. A select list of 3
// gives 5 x 50 + 6 x 15 = 340 and an empty one 145. The uncapped results, 1408 for 30 rows and
// 1445 for 20 titles, must exceed the caps on both devices for those cases to test them.
TEST_P(DetailFormSizesTest, APopupFormIsCappedAt200BelowTheScreenHeightAndASelectListAtThreeQuarters) {
  LaunchApp(*Platform::DeviceProfile::Named(GetParam()));
  const double screen = UIHelper::ScreenHeight();
  auto titled = [](int n) {
    std::vector<DetailItemPtr> items = {Row(K::Header, "", "")};  // untitled: not counted
    for (int i = 0; i < n; ++i) items.push_back(Row(K::Text, "K" + std::to_string(i), "T" + std::to_string(i)));
    return items;
  };
  struct FormCase {
    int titledRows;
    double height;
  };
  for (const FormCase& c : {FormCase{3, 220}, FormCase{30, screen - 200}, FormCase{0, 88}}) {
    auto form = Form(titled(c.titledRows), 400);
    EXPECT_EQ(form->PreferredSize(), (Platform::Size{500, c.height})) << c.titledRows;
  }
  struct SelectCase {
    std::size_t titles;
    double height;
  };
  for (const SelectCase& c : {SelectCase{3, 340}, SelectCase{0, 145}, SelectCase{20, 0.75 * screen}})
    EXPECT_EQ(DetailScreenDelegate::SelectListSize(c.titles), (Platform::Size{400, c.height})) << c.titles;
}

INSTANTIATE_TEST_SUITE_P(Devices, DetailFormSizesTest, ::testing::Values("phone", "pad"));

}  // namespace

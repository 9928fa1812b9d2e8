// The named colours through the driver, on a phone and on a pad: the seeded
// colours, the palettes, a built-in entry saved among the user's colours,
// the search, applying a colour to the theme, and the choice screen of a
// form's named-colour row.
#include <gtest/gtest.h>

#include "colours/ColorHelper.h"
#include "colours/NamedColorPalettes.h"
#include "model/store/ColorOption.h"
#include "model/store/LocalStore.h"
#include "platform/TypeRegistry.h"
#include "shell/forms/NamedColorPickRequest.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeNames.h"
#include "tools/colours/ColorOptionListModel.h"
#include "tools/colours/ColorScreenController.h"
#include "SettingsTestSupport.h"

using namespace QuarnLib;
using ColorPicker::ColorHelper;

namespace {

std::vector<std::string> StoredNames() {
  std::vector<std::string> names;
  for (const auto& option : LocalStore::GetColorOptions()) names.push_back(option->Name.value_or(""));
  return names;
}

std::shared_ptr<ColorOption> Colour(std::string name, std::string value) {
  auto option = std::make_shared<ColorOption>();
  option->Name = std::move(name);
  option->Value = std::move(value);
  return option;
}

class NamedColorsTest : public QuarnTest::SettingsDriverTest {
 protected:
  void SetUp() override {
    ColorOptionListModel::LastPaletteName().clear();
    SettingsDriverTest::SetUp();
  }
  void OpenColours() {
    OpenLauncher();
    ASSERT_TRUE(Tap("d1").Ok) << Render();
    list_ = std::dynamic_pointer_cast<ColorOptionListModel>(TopScreen()->Data);
    ASSERT_TRUE(list_) << Render();
  }
  std::vector<std::string> Listed() {
    std::vector<std::string> titles;
    for (const auto& item : Scene().Main.Items) titles.push_back(item.Title);
    return titles;
  }
  std::shared_ptr<ColorOptionListModel> list_;
};

}  // namespace

TEST_P(NamedColorsTest, TheFirstStartSeedsTheThemeColoursThenTheLightGreyOnce) {
  auto expected = UIHelper::GetThemeColorNames();
  ASSERT_EQ(expected.size(), 14u);
  expected.emplace_back(ColorPicker::FamilyColorNames.back());
  EXPECT_EQ(StoredNames(), expected);
  const auto stored = LocalStore::GetColorOptions();
  EXPECT_EQ(stored.back()->Value, "B9BABB");
  for (const auto& option : stored)
    EXPECT_EQ(option->Value, ColorHelper::ToHexString(*UIHelper::GetThemeColor(option->Name.value_or(""))));
  // Seeding runs only into an empty store.
  ColorOptionListModel::EnsureDefaultColors();
  EXPECT_EQ(StoredNames(), expected);
}

TEST_P(NamedColorsTest, ColumnWidthsFollowTheLongestTexts) {
  ColorOptionListModel model;
  model.SetRows(std::vector<ObjectPtr>{});
  EXPECT_EQ(model.ColumnWidths(), (std::vector<int32_t>{25, 15}));
  model.SetRows(std::vector<ObjectPtr>{Colour("Twelve chars", "#ABCDEF"), Colour("Short", "#123456")});
  EXPECT_EQ(model.ColumnWidths(), (std::vector<int32_t>{13, 8}));
}

TEST_P(NamedColorsTest, TheFirstListOpensOnTheUsersColoursAndASearchFindsHexFragments) {
  OpenColours();
  EXPECT_EQ(list_->PaletteName, ColorOptionListModel::UserPaletteName());
  EXPECT_EQ(FrontTitle(), "Colours: My Colours");
  EXPECT_EQ(list_->Count(), 15);
  // Red is DC2716; the fragment is typed in lower case.
  ASSERT_TRUE(Search("2716").Ok);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Red"})) << Render();
  // The search key ends the search and keeps the filter; Cancel still
  // drops it.
  ASSERT_TRUE(Do("return").Ok) << Render();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Red"})) << Render();
  ASSERT_TRUE(CancelSearch().Ok) << Render();
  EXPECT_EQ(list_->Count(), 15) << Render();
  ASSERT_TRUE(Search("").Ok);
  ASSERT_TRUE(CancelSearch().Ok);
  // A value that cannot be read paints grey, without a failure.
  list_->SetRows(std::vector<ObjectPtr>{Colour("Broken", "not a colour")});
  EXPECT_EQ(ColorHelper::ToHexString(*list_->GetRowColor(0)), "808080");
}

TEST_P(NamedColorsTest, ABuiltInEntrySavedJoinsTheUsersColoursAndTheListFollows) {
  OpenColours();
  ASSERT_TRUE(Tap("t30").Ok) << Render();
  ASSERT_TRUE(TapTitle("Tango").Ok) << Render();
  EXPECT_EQ(list_->PaletteName, "Tango");
  EXPECT_EQ(FrontTitle(), "Colours: Tango");
  const auto& tango = ColorPicker::NamedColorPalettes::Palettes()["Tango"];
  ASSERT_FALSE(tango.Entries().empty());
  EXPECT_EQ(Listed().front(), tango.Entries().front().Key);
  // Built-in entries are read-only: no add, edit or delete.
  EXPECT_FALSE(list_->CanAdd());
  EXPECT_FALSE(list_->CanDelete());
  ASSERT_TRUE(Tap("d0").Ok) << Render();
  ASSERT_TRUE(TapTitle("Save").Ok) << Render();
  ASSERT_FALSE(Scene().Alert) << Render();
  EXPECT_EQ(StoredNames().size(), 16u);
  EXPECT_EQ(StoredNames().back(), tango.Entries().front().Key);
  EXPECT_EQ(LocalStore::GetColorOptions().back()->Value, tango.Entries().front().Value);
  EXPECT_EQ(list_->PaletteName, ColorOptionListModel::UserPaletteName());
  EXPECT_EQ(FrontTitle(), "Colours: My Colours");
  EXPECT_EQ(list_->Count(), 16);
  // The next list starts on the palette shown last.
  ColorOptionListModel::LastPaletteName() = "VGA";
  ASSERT_TRUE(Back().Ok);
  ASSERT_TRUE(Tap("d1").Ok);
  EXPECT_EQ(FrontTitle(), "Colours: VGA");
}

TEST_P(NamedColorsTest, ApplyingAColourChangesTheFirstTwoThemeColoursOnly) {
  OpenColours();
  auto before = Live();
  // Nothing selected: the message, and nothing changes.
  ASSERT_TRUE(Tap("t11").Ok);
  ASSERT_TRUE(Scene().Alert) << Render();
  ASSERT_TRUE(Alert("0").Ok);
  EXPECT_EQ(Live(), before);
  ASSERT_TRUE(Tap("2").Ok);
  auto bar = TopScreen()->ActionBar;
  ASSERT_TRUE(Tap("t11").Ok);
  // Share says what it did.
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, "The bars and icons now use Red.");
  ASSERT_TRUE(Alert("0").Ok);
  auto after = Live();
  EXPECT_NE(after, before);
  EXPECT_EQ(after->PrimaryColorName, "Red");
  EXPECT_EQ(after->SecondaryColorName, "Red");
  EXPECT_EQ(after->PrimaryColorHex, "DC2716");
  EXPECT_EQ(after->SecondaryColorHex, "DC2716");
  EXPECT_EQ(after->PanelColorName, before->PanelColorName);
  EXPECT_EQ(after->PanelColorHex, before->PanelColorHex);
  EXPECT_EQ(StoredSettings()->PrimaryColorHex, "DC2716");
  // The theme was reloaded: the bar colour follows, the toolbar was rebuilt.
  EXPECT_EQ(ColorHelper::ToHexString(*QuarnLibApplication::Current()->PrimaryColor()), "DC2716");
  EXPECT_NE(TopScreen()->ActionBar, bar);
}

TEST_P(NamedColorsTest, TheChoiceScreenHandsTheOpenedColourToItsCallbackOnce) {
  std::vector<std::string> picked;
  auto request = std::make_shared<NamedColorPickRequest>();
  request->Callback = [&picked](const std::shared_ptr<ColorOption>& colour) {
    picked.push_back(colour->Name.value_or(""));
  };
  auto screen = Platform::CheckedCast<ColorScreenController>(
      Platform::TypeRegistry::App().CreateWithArgument(NamedColorPickRequest::ScreenTypeName, request));
  screen->Node = NodeFactory::GetNode(NodeNames::ColorPickNode, nullptr);
  TopScreen()->Push(screen);
  RunUntilIdle();
  ASSERT_EQ(TopScreen(), screen) << Render();
  // Drawing the rows picks nothing.
  Render();
  EXPECT_TRUE(picked.empty());
  ASSERT_TRUE(Tap("d2").Ok) << Render();
  EXPECT_EQ(picked, (std::vector<std::string>{"Red"}));
  EXPECT_EQ(TopScreen(), screen);
}

// As on every choice list: the open button says it chooses; a tap only
// highlights a colour, and Back, from the navigation bar or the toolbar,
// takes the highlighted one rather than drop it. With nothing highlighted
// Back only leaves.
TEST_P(NamedColorsTest, TheChoiceScreenSaysItChoosesAndBackTakesTheHighlightedColour) {
  auto below = TopScreen();
  for (const std::string back : {"bar", "toolbar", "none"}) {
    std::vector<std::string> picked;
    std::weak_ptr<ColorScreenController> weak;
    auto request = std::make_shared<NamedColorPickRequest>();
    request->Callback = [&picked, &weak](const std::shared_ptr<ColorOption>& colour) {
      picked.push_back(colour->Name.value_or(""));
      if (auto self = weak.lock()) self->NavigateBack("");
    };
    auto screen = Platform::CheckedCast<ColorScreenController>(
        Platform::TypeRegistry::App().CreateWithArgument(NamedColorPickRequest::ScreenTypeName, request));
    weak = screen;
    screen->Node = NodeFactory::GetNode(NodeNames::ColorPickNode, nullptr);
    TopScreen()->Push(screen);
    RunUntilIdle();
    screen.reset();
    EXPECT_NE(Render().find(" 2 Red (icon-colors)  [d2:Choose]"), std::string::npos) << Render();
    if (back != "none") {
      ASSERT_TRUE(Tap("2").Ok) << Render();
      EXPECT_TRUE(picked.empty());
    }
    ASSERT_TRUE((back == "toolbar" ? Tap("t12") : Back()).Ok) << Render();
    EXPECT_EQ(picked, back == "none" ? std::vector<std::string>{} : std::vector<std::string>{"Red"}) << back;
    EXPECT_EQ(TopScreen(), below) << back << Render();
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, NamedColorsTest, ::testing::Values("phone", "pad"));

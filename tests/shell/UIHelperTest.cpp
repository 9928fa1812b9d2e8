// The UI helper: colours by name or hex text, the lists of names, screen
// metrics on both devices, text measuring and styling from the settings;
// the application's colour properties and kind flags.
#include <gtest/gtest.h>

#include <thread>

#include <nlohmann/json.hpp>

#include "colours/ColorHelper.h"
#include "model/store/AppSettings.h"
#include "model/store/ColorOption.h"
#include "model/store/LocalStore.h"
#include "platform/Bundle.h"
#include "platform/Button.h"
#include "platform/Loop.h"
#include "platform/graphics/Image.h"
#include "shell/theme/AlertHelper.h"
#include "shell/app/AppUtil.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeNames.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"
#include "support/ShellTestApp.h"

using namespace QuarnLib;
using ColorPicker::ColorHelper;

namespace {

// Exercises the static helpers of UIHelper and AppUtil, and the colour properties of the
// application object, against an app launched on a simulated device. Colours go from a text
// through saved options, palettes and hexadecimal digits, with found colours kept until an option
// is written. Tests that need settings, a theme or the colour store call LaunchApp first, then
// change the settings or the store and read again without a relaunch. Timed work runs only when a
// test advances the clock.
class UIHelperTest : public QuarnTest::ShellDriverTest {
 protected:
  void SetUp() override {
    ShellDriverTest::SetUp();
    QuarnTest::RegisterShellTestTypes({TypeNames::BridgeListModel});
  }
  // Dereferences the pointer, so the colour must not be null. Comparing hexadecimal text leaves
  // alpha out.
  static std::string Hex(const Platform::ColorPtr& color) { return ColorHelper::ToHexString(*color); }
};

TEST_F(UIHelperTest, GetColorTriesSavedOptionsThenPalettesThenHexDigitsAndKeepsWhatItFound) {
  LaunchApp();
  ColorOption saved;
  saved.Name = "Red";  // also a palette colour name: the saved option wins
  saved.Value = "#102030";
  LocalStore::InsertColorOption(saved);
  EXPECT_EQ(Hex(UIHelper::GetColor("Red")), "102030");
  EXPECT_EQ(Hex(UIHelper::GetColor("Tomato")), "FF6347");  // a palette colour
  EXPECT_EQ(Hex(UIHelper::GetColor("a0b0c0")), "A0B0C0");
  EXPECT_EQ(Hex(UIHelper::GetColor(" 0000ff ")), "0000FF");
  // The prefix is accepted in a saved option's value, as #102030 above, but not in a text passed
  // in directly.
  EXPECT_THROW(UIHelper::GetColor("#a0b0c0"), Platform::NotFound);  // no prefix in hex digits
  EXPECT_THROW(UIHelper::GetColor("Sunset"), Platform::NotFound);
  EXPECT_EQ(Hex(UIHelper::GetColorFromHex("00ff00")), "00FF00");
  // Tomato is no hexadecimal text; it resolves here because GetColor found and kept it a few lines
  // earlier. Coral has not been looked up, so the same call refuses it.
  EXPECT_EQ(Hex(UIHelper::GetColorFromHex("Tomato")), "FF6347");  // the cache is shared
  EXPECT_THROW(UIHelper::GetColorFromHex("Coral"), Platform::ArgumentError);
  // Kept until an option is written: a changed option shows at once.
  saved.Value = "#FFFFFF";
  LocalStore::UpdateColorOption(saved);
  EXPECT_EQ(Hex(UIHelper::GetColor("Red")), "FFFFFF");
}

// A colour text is hexadecimal by one rule, the one the colour reader
// applies: leading zeros and white space that it reads are no reason to
// refuse the text (and fall back to the default theme with an alert).
TEST_F(UIHelperTest, AColourTextIsHexadecimalExactlyWhenTheColourReaderReadsIt) {
  LaunchApp();
  struct Case {
    const char* text;
    const char* colour;  // null: not a hexadecimal colour text
  };
  // The rule counts significant digits, not characters: 00000000336699 has fourteen digits but
  // only six that count, while 1FF00FF00 has nine and is refused. Eight still pass, with the top
  // two ignored.
  const std::vector<Case> cases = {
      {"336699", "336699"},
      {"00000000336699", "336699"},
      {" \t0000ff\v", "0000FF"},
      {"\f00ff00\r\n", "00FF00"},
      {"FF00FF00", "00FF00"},  // the top byte is no colour
      {"1FF00FF00", nullptr},  // nine significant digits
      {"#336699", nullptr},    // no prefix here
      {"33 66 99", nullptr},
      {"  ", nullptr},
  };
  // Every text goes through all entry points, so that the check and the readers cannot drift
  // apart. A refused text raises ArgumentError from GetColorFromHex but NotFound from GetColor,
  // which had other places to look first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ColorHelper::IsHexNumber(c.text), c.colour != nullptr);
    if (c.colour) {
      EXPECT_EQ(Hex(ColorHelper::FromHexString(c.text)), c.colour);
      EXPECT_EQ(Hex(UIHelper::GetColorFromHex(c.text)), c.colour);
      EXPECT_EQ(Hex(UIHelper::GetColor(c.text)), c.colour);
    } else {
      EXPECT_THROW(UIHelper::GetColorFromHex(c.text), Platform::ArgumentError);
      EXPECT_THROW(UIHelper::GetColor(c.text), Platform::NotFound);
    }
  }
}

// A colour that can be read need not be offered: Silver resolves by name but is absent from the
// list of names. White is the reverse kind of trap, a valid background name that is no theme
// colour.
TEST_F(UIHelperTest, ThemeColoursAndTheNamesOffered) {
  EXPECT_EQ(Hex(UIHelper::GetThemeColor("Teal")), "03A6A5");
  EXPECT_EQ(Hex(UIHelper::GetThemeColor("Silver")), "B9BABB");
  EXPECT_THROW(UIHelper::GetThemeColor("White"), Platform::NotFound);  // the near-white family colour
  auto names = UIHelper::GetThemeColorNames();
  ASSERT_EQ(names.size(), 14u);
  EXPECT_EQ(names.front(), "Blue");
  EXPECT_EQ(std::count(names.begin(), names.end(), "Silver"), 0);
  auto backgrounds = UIHelper::GetBackgroundNames();
  ASSERT_EQ(backgrounds.size(), 10u);
  EXPECT_EQ(backgrounds.front(), "White");
  // The arguments run alpha, red, green, blue, so 1, 2, 3 become 01, 02, 03.
  EXPECT_EQ(Hex(UIHelper::FromArgb(255, 1, 2, 3)), "010203");
}

TEST_F(UIHelperTest, ScreenMetricsOnThePhoneAndThePad) {
  struct Case {
    Platform::DeviceProfile profile;
    int tiles;
    int rows;
    bool pad;
  };
  const Case cases[] = {{Platform::DeviceProfile::Phone(), 10, 14, false},
                        {Platform::DeviceProfile::Pad(), 2 * 15 + 2, 25, true}};
  // The helpers take no device argument, so each case relaunches the app on its own profile before
  // reading them.
  for (const auto& c : cases) {
    LaunchApp(c.profile);
    EXPECT_EQ(UIHelper::GetTileCount(), c.tiles) << c.profile.Name;
    EXPECT_EQ(UIHelper::RowsPerScreen(), c.rows) << c.profile.Name;
    EXPECT_EQ(UIHelper::IsPad(), c.pad) << c.profile.Name;
    EXPECT_EQ(UIHelper::GetSafeAreaInsets(), (std::pair<double, double>{0, 20})) << c.profile.Name;
  }
}

TEST_F(UIHelperTest, TextSizesAndSampleTexts) {
  Platform::Font font = Platform::Font::System(10);
  EXPECT_EQ(UIHelper::GetTextSize(std::string(), font), (Platform::Size{0, 0}));
  EXPECT_EQ(UIHelper::GetTextSize(std::nullopt, font), (Platform::Size{0, 0}));
  // At 10 points each sample character adds 5.5 to the width: 20 characters give 110 and 130 give
  // 715, with no jump at lengths between.
  EXPECT_DOUBLE_EQ(UIHelper::GetSampleTextSize(20, font).Width, 20 * 5.5);
  EXPECT_DOUBLE_EQ(UIHelper::GetSampleTextSize(21, font).Width, 21 * 5.5);
  EXPECT_DOUBLE_EQ(UIHelper::GetSampleTextSize(130, font).Width, 130 * 5.5);
  // The last argument bounds the text: it may not grow wider than 40, so it wraps and grows in
  // height instead.
  Platform::Size wrapped = UIHelper::GetTextSize(std::string("one two three four"), font, {40, 100});
  EXPECT_LE(wrapped.Width, 40);
  EXPECT_GT(wrapped.Height, 12);
}

TEST_F(UIHelperTest, ButtonsGetTheButtonImageOnlyWhenTheSettingAsks) {
  LaunchApp();
  auto application = QuarnLibApplication::Current();
  Platform::Button button(Platform::Rect{0, 0, 80, 30});
  // Starting with some other image shows that styling replaces what the button already has.
  button.SetBackgroundImage(Platform::Image::Empty());
  application->Settings->UseButtonImage = true;
  UIHelper::StyleButton(button);
  EXPECT_EQ(button.BackgroundImage(), application->Theme->ButtonImage);
  application->Settings->UseButtonImage = false;
  // With the setting off the image is cleared, not just left alone, so a button can be styled
  // again in place after the setting changes.
  UIHelper::StyleButton(button);
  EXPECT_EQ(button.BackgroundImage(), nullptr);
  EXPECT_TRUE(Platform::Color::SameObject(button.TitleColor(), application->Theme->BarTintColor));
}

// Nothing is reloaded between the writes and the reads: the application resolves its colours from
// the settings each time, so callers must not expect a colour they hold to change.
TEST_F(UIHelperTest, TheApplicationsColoursFollowItsSettingsOnEveryRead) {
  LaunchApp();
  auto application = QuarnLibApplication::Current();
  EXPECT_EQ(Hex(application->ThemeColor()), "03A6A5");
  EXPECT_EQ(Hex(application->PrimaryColor()), "0090DF");
  application->Settings->PrimaryColorHex = "112233";
  application->Settings->ThemeColorName = "Red";
  EXPECT_EQ(Hex(application->PrimaryColor()), "112233");
  EXPECT_EQ(Hex(application->ThemeColor()), "DC2716");
}

// A colour setting that names a saved colour follows every write of that
// colour: added, changed and deleted, the next read shows it.
TEST_F(UIHelperTest, ASavedColourNamedByASettingShowsEachChangeAtOnce) {
  LaunchApp();
  auto application = QuarnLibApplication::Current();
  application->Settings->PrimaryColorHex = "Brand";
  application->Settings->PanelColorHex = "Tomato";
  // No such colour exists yet. The failed lookup must not be remembered, or the insert below would
  // stay hidden.
  EXPECT_THROW(application->PrimaryColor(), Platform::NotFound);
  ColorOption brand;
  brand.Name = "Brand";
  brand.Value = "#102030";
  LocalStore::InsertColorOption(brand);
  EXPECT_EQ(Hex(application->PrimaryColor()), "102030");
  brand.Value = "#A0B0C0";
  LocalStore::UpdateColorOption(brand);
  EXPECT_EQ(Hex(application->PrimaryColor()), "A0B0C0");
  // A saved colour may take a palette colour's name, and give it back.
  ColorOption tomato;
  tomato.Name = "Tomato";
  tomato.Value = "#000001";
  // This read comes before the insert on purpose: it makes the palette colour the one already
  // found, so the next read proves that the insert displaces it.
  EXPECT_EQ(Hex(application->PanelColor()), "FF6347");
  LocalStore::InsertColorOption(tomato);
  EXPECT_EQ(Hex(application->PanelColor()), "000001");
  LocalStore::DeleteColorOption(tomato);
  EXPECT_EQ(Hex(application->PanelColor()), "FF6347");
  LocalStore::DeleteColorOption(brand);
  // Deleting the saved colour makes the name unknown again, because Brand, unlike Tomato, has no
  // palette colour behind it.
  EXPECT_THROW(application->PrimaryColor(), Platform::NotFound);
}

// The connection nodes answer for themselves, while the root node has a kind only when the
// bundle's AppKindText names one. MongoDB's node and an unknown name both give no value, so
// callers have to handle an empty result.
TEST_F(UIHelperTest, AppKindFlagsAndTheKindCaptions) {
  EXPECT_FALSE(AppUtil::IsAnyOfFourKinds());
  EXPECT_FALSE(AppUtil::GetAppKindValue(NodeNames::RootNode).has_value());  // the all-kinds build
  EXPECT_EQ(AppUtil::GetAppKindValue(NodeNames::OracleConnectionsNode), "Oracle");
  EXPECT_FALSE(AppUtil::GetAppKindValue(NodeNames::MongoDBConnectionsNode).has_value());
  EXPECT_FALSE(AppUtil::GetAppKindValue("Elsewhere").has_value());
  // The flags read the bundle's text on each call, so changing it here takes effect without a
  // relaunch.
  Platform::Bundle::Main().SetInfoText("AppKindText", std::string(KindTable::PostgreSql.AppKindText));
  EXPECT_TRUE(AppUtil::IsPostgreSqlKind());
  EXPECT_TRUE(AppUtil::IsAnyOfFourKinds());
  EXPECT_EQ(AppUtil::GetAppKindValue(NodeNames::RootNode), "PostgreSQL");
  EXPECT_TRUE(UIHelper::CreateDefaultSettings()->InProcessBridge);
  // The alternate text makes IsSqlServerKind true but leaves IsAnyOfFourKinds false, so neither
  // flag can stand in for the other.
  Platform::Bundle::Main().SetInfoText("AppKindText", std::string(AppUtil::SqlServerAlternateKindText));
  EXPECT_TRUE(AppUtil::IsSqlServerKind());
  EXPECT_FALSE(AppUtil::IsAnyOfFourKinds());
}

TEST_F(UIHelperTest, RunAfterDelayRunsOnTheLoopLaterAndLogsAFailure) {
  LaunchApp();
  std::vector<std::string> log;
  AlertHelper::SetLogWriter([&](const std::string& entry) { log.push_back(entry); });
  bool ran = false;
  std::optional<bool> outcome;
  AppUtil::RunAfterDelay(500, [&] { ran = true; }).Then([&](const Platform::Outcome<void>& o) { outcome = o.Succeeded(); });
  // Draining the loop does not move the clock, so the delayed work must not have run yet. It is
  // still waiting at 499 and runs at 500.
  RunUntilIdle();
  EXPECT_FALSE(ran);
  Advance(499);
  EXPECT_FALSE(ran);
  Advance(1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(outcome, true);
  // The outcome is true from the first run, so reading false below proves that this continuation
  // ran and saw the failure.
  AppUtil::RunAfterDelay(10, [] { throw Platform::InvalidOperation("late failure"); })
      .Then([&](const Platform::Outcome<void>& o) { outcome = o.Succeeded(); });
  Advance(10);
  EXPECT_EQ(outcome, false);
  ASSERT_EQ(log.size(), 1u);
  // Only the start of the entry is compared; the log may add more after the message.
  EXPECT_EQ(log[0].rfind("late failure", 0), 0u);
  EXPECT_FALSE(Scene().Alert.has_value());  // nothing shows it
  // The writer refers to a local list, so it is removed before that list goes out of scope.
  AlertHelper::SetLogWriter(nullptr);

  // SafeInvoke turns the exception into an alert, unlike RunAfterDelay, which only logs. An empty
  // callable is accepted and does nothing.
  Driver().Run([] { AppUtil::SafeInvoke([] { throw Platform::NotFound("guarded"); }); });
  EXPECT_EQ(Scene().Alert->Message, "guarded");
  AppUtil::SafeInvoke(nullptr);
}

}  // namespace

namespace {

TEST_F(UIHelperTest, StylingRefusesToRunOffTheMainThread) {
  LaunchApp();
  // An exception that escapes a std::thread ends the process, so the worker catches it and hands
  // it over through this pointer. The join makes it ready to read on the main thread.
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      UIHelper::ApplyAppearance();
    } catch (...) {
      failure = std::current_exception();
    }
  });
  worker.join();
  EXPECT_THROW(std::rethrow_exception(failure), Platform::WrongThread);
}

}  // namespace

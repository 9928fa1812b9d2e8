// The settings as a person walks them in the terminal program, on a phone
// and on a pad: the launcher from the root's menu; the preferences changed
// (the bar of the screen shown takes the new colour at once), kept over a relaunch; a palette
// colour copied to the user's colours and applied; a new colour made with
// the colour picker (drag, drag, typed hex), Save writing the hex into the
// row, and Cancel leaving it; input that ends on a changed form.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>

#include "platform/graphics/Image.h"
#include "support/ImageFixtures.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

// Where the picker's spectrum and brightness bar lie on the screen.
struct PickerPlace {
  double X, Y, Width, Height;  // the spectrum
  double BarY;                 // the bar: same x and width, 37 high
};

const std::map<std::string, PickerPlace> Places = {
    {"phone", {10, 187, 300, 324, 521}},
    {"pad", {219, 429, 330, 276, 715}},
};

class SettingsScript : public ::testing::TestWithParam<std::string> {
 protected:
  bool IsPad() const { return GetParam() == "pad"; }
  const PickerPlace& Place() const { return Places.at(GetParam()); }

  std::string Run(const char* name, std::map<std::string, std::string> values = {}) {
    std::string text = QuarnTest::ReadFileBytes(QuarnTest::SourcePath(std::string("tests/e2e/scripts/") + name));
    values["${P}"] = IsPad() ? "#2" : "";
    values["${SHOTS}"] = folder_.Path();
    values["${CLOSE}"] = IsPad() ? "tap \"Cancel\"" : "back";
    for (const auto& [key, value] : values)
      for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    const auto run = QuarnTest::RunQuarnScript(QUARN_PROGRAM, folder_ / "data", folder_.WriteFile(name, text), GetParam());
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(run.Output.find("\nerror"), std::string::npos) << run.Output;
    return run.Output;
  }
  // How many pixels of the area are within a few steps of the colour.
  int Count(const std::string& shot, Platform::Pixel colour, int width, int height) {
    auto image = Platform::Image::FromFile(folder_ / shot);
    int count = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (QuarnTest::PixelNear(image->GetPixel(x, y), colour, 4)) ++count;
    return count;
  }
  Platform::Pixel PixelOf(const std::string& shot, double x, double y) {
    auto image = Platform::Image::FromFile(folder_ / shot);
    return image->GetPixel(static_cast<int>(x), static_cast<int>(y));
  }
  // The transcript from its last render on.
  static std::string Last(const std::string& out) {
    const auto at = out.rfind("\n> render");
    return at == std::string::npos ? std::string() : out.substr(at);
  }

  QuarnTest::TempFolder folder_;
};

}  // namespace

TEST_P(SettingsScript, ThePreferencesChangeTheLookAtOnceAndAreKept) {
  const std::string look = Run("settings-look.quarn");
  EXPECT_NE(look.find("== Settings =="), std::string::npos) << look;
  EXPECT_NE(look.find("Rows per page     [33]"), std::string::npos) << look;
  // The launcher's icons take the picked icon colour (Brown, 905543) on
  // saving: the theme was reloaded.
  const Platform::Pixel brown{0x90, 0x55, 0x43, 0xFF};
  const int width = IsPad() ? 768 : 320, height = 300;
  EXPECT_EQ(Count("before.png", brown, width, height), 0);
  EXPECT_GT(Count("after.png", brown, width, height), 100);
  // The bar of the screen shown takes the new bar colour (Green) at once.
  const Platform::Pixel green{0, 147, 59, 0xFF};
  EXPECT_FALSE(QuarnTest::PixelNear(PixelOf("before.png", 5, 40), green, 4));
  EXPECT_TRUE(QuarnTest::PixelNear(PixelOf("after.png", 5, 40), green, 4));

  const std::string kept = Run("settings-kept.quarn");
  const auto first = kept.find("Bar colour        Green");
  ASSERT_NE(first, std::string::npos) << kept;
  EXPECT_NE(kept.find("Rows per page     [33]"), std::string::npos) << kept;
  EXPECT_NE(kept.find("Log errors        (on)"), std::string::npos) << kept;
  EXPECT_NE(kept.find("Icon colour       Brown"), std::string::npos) << kept;
  EXPECT_NE(kept.find("Background        Dots"), std::string::npos) << kept;
  // The Tango colour saved among the user's colours and applied.
  EXPECT_NE(kept.find("== Colours: Tango =="), std::string::npos) << kept;
  EXPECT_NE(kept.find("The bars and icons now use Butter 1."), std::string::npos) << kept;
  const std::string end = Last(kept);
  EXPECT_NE(end.find("Bar colour        Butter 1"), std::string::npos) << end;
  EXPECT_NE(end.find("Icon colour       Butter 1"), std::string::npos) << end;
}

TEST_P(SettingsScript, AColourMadeWithThePickerIsSavedAndACancelLeavesIt) {
  const auto& p = Place();
  const double barMid = p.BarY + 18;
  const std::string out =
      Run("colour-pick.quarn",
          {{"${SPECTRUM}", fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", p.X + 50, p.Y + 50, p.X + 150, p.Y + 100)},
           {"${BAR}", fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", p.X + 20, barMid, p.X + 200, barMid)}});
  // Save wrote the hex into the row; the name follows the nearest colour.
  const auto saved = out.find("> tap nr");
  ASSERT_NE(saved, std::string::npos) << out;
  EXPECT_NE(out.find("Colour  00FF00 >", saved), std::string::npos) << out;
  EXPECT_NE(out.find("[Lime]", saved), std::string::npos) << out;
  // The shot: the bar runs from the pure green to black, the crosshair
  // stands at hue 120 on the top edge, the spectrum is drawn beside it.
  EXPECT_TRUE(QuarnTest::PixelNear(PixelOf("picker.png", p.X + 8, barMid),
                                   {0, static_cast<std::uint8_t>(255 * (1 - 8 / p.Width) + 0.5), 0, 255}, 3));
  EXPECT_TRUE(QuarnTest::PixelNear(PixelOf("picker.png", p.X + p.Width - 2, barMid), {0, 2, 0, 255}, 3));
  EXPECT_NE(out.find(fmt::format("ImageView ({:.1f},-10.5 21x21) {{img:picker-crosshair}}", p.Width / 3 - 10.5)),
            std::string::npos)
      << out;
  const auto blue = PixelOf("picker.png", p.X + p.Width * 2 / 3, p.Y + 5);
  EXPECT_GT(blue.Blue, blue.Red);
  EXPECT_GT(blue.Blue, blue.Green);

  const std::string again = Run("colour-cancel.quarn");
  const auto listed = again.find("> search 00FF00");
  ASSERT_NE(listed, std::string::npos) << again;
  EXPECT_NE(again.find("My Green", listed), std::string::npos) << again;
  const std::string end = Last(again);
  EXPECT_NE(end.find("Colour  00FF00 >"), std::string::npos) << end;
  EXPECT_NE(end.find("[My Green]"), std::string::npos) << end;
}

TEST_P(SettingsScript, InputEndingOnAChangedFormSaysTheChangesWereDroppedAndFails) {
  const auto script = folder_.WriteFile("unsaved.quarn", "tap t30\ntap \"Settings\"\ntap d0\nclear f7\ntype 44\n");
  const auto run = QuarnTest::RunQuarnScript(QUARN_PROGRAM, folder_ / "data", script, GetParam());
  EXPECT_EQ(run.Status, 3) << run.Output;
  EXPECT_NE(run.Output.find("the unsaved changes on Settings were dropped"), std::string::npos) << run.Output;
  // Unchanged, the same walk ends as before.
  const auto calm = folder_.WriteFile("calm.quarn", "tap t30\ntap \"Settings\"\ntap d0\n");
  EXPECT_EQ(QuarnTest::RunQuarnScript(QUARN_PROGRAM, folder_ / "data", calm, GetParam()).Status, 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, SettingsScript, ::testing::Values("phone", "pad"));

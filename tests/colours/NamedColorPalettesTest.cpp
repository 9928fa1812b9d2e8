// The named-colour palettes: order, lookups with their precedence, misses,
// the nearest colour name, and reading palette files.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "colours/ColorHelper.h"
#include "colours/NamedColorPalettes.h"
#include "platform/Errors.h"
#include "support/ImageFixtures.h"

using namespace QuarnLib::ColorPicker;
using Platform::Color;

namespace {

std::string Hex(const Platform::ColorPtr& color) { return color ? ColorHelper::ToHexString(*color) : "none"; }

std::string Nearest(const std::string& hex) {
  return NamedColorPalettes::GetNearestColorName(*ColorHelper::FromHexString(hex)).value_or("none");
}

TEST(NamedColorPalettesTest, PalettesKeepRegistrationAndFileOrder) {
  const auto& palettes = NamedColorPalettes::Palettes();
  EXPECT_EQ(palettes.Keys(), (std::vector<std::string>{"Web", "Tango", "Solarized", "VGA", "X11", "X11 Grays",
                                                       "X11 Shades", "Web Safe"}));
  const auto& web = palettes["Web"].Entries();
  ASSERT_EQ(web.size(), 148u);
  EXPECT_EQ(web.front().Key, "AliceBlue");
  EXPECT_EQ(web.front().Value, "F0F8FF");
  EXPECT_EQ(web.back().Key, "YellowGreen");
  auto vga = palettes["VGA"].Keys();
  EXPECT_EQ(std::vector<std::string>(vga.begin(), vga.begin() + 4),
            (std::vector<std::string>{"Black", "Blue", "Green", "Cyan"}));
  EXPECT_THROW(palettes["Nope"], Platform::NotFound);
  // Every colour text reads, and names are unique within each palette.
  for (const auto& palette : palettes) {
    std::set<std::string> names;
    for (const auto& entry : palette.Value) {
      EXPECT_NO_THROW(ColorHelper::FromHexString(entry.Value)) << palette.Key << ": " << entry.Key;
      EXPECT_TRUE(names.insert(entry.Key).second) << palette.Key << ": " << entry.Key;
    }
  }
}

TEST(NamedColorPalettesTest, LookupsFollowPalettePrecedence) {
  struct Case {
    const char* Name;
    const char* Found;
  };
  const Case cases[] = {
      {"Gray", "808080"},            // Web's, not X11's BEBEBE
      {"Green", "008000"},           // Web's, not X11's or VGA's
      {"Maroon", "800000"},
      {"Butter 1", "FCE94F"},        // only in Tango
      {"base03", "002B36"},          // only in Solarized
      {"Light Gray", "AAAAAA"},      // only in VGA
      {"LightGoldenrod", "EEDD82"},  // only in X11
      {"Gray50", "7F7F7F"},          // only in X11 Grays
      {"SteelBlue3", "4F94CD"},      // only in X11 Shades
      {"Web Safe 369", "336699"},    // only in Web Safe
      {"gray", "none"},              // names are case-sensitive
      {"aliceblue", "none"},
      {"No Such Colour", "none"},
      {"", "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(NamedColorPalettes::FindNamedColor(c.Name)), c.Found) << c.Name;
  EXPECT_EQ(Hex(NamedColorPalettes::GetPaletteColor("Gray", "X11")), "BEBEBE");
  EXPECT_EQ(Hex(NamedColorPalettes::GetPaletteColor("Green", "VGA")), "00AA00");
  EXPECT_EQ(Hex(NamedColorPalettes::GetPaletteColor("Gray", "x11")), "none");     // palette names too
  EXPECT_EQ(Hex(NamedColorPalettes::GetPaletteColor("Gray", "Nope")), "none");    // unknown palette
  EXPECT_EQ(Hex(NamedColorPalettes::GetPaletteColor("Butter 1", "Web")), "none");  // not in that palette
  auto a = NamedColorPalettes::FindNamedColor("Gray");
  EXPECT_FALSE(Color::SameObject(a, NamedColorPalettes::FindNamedColor("Gray")));
}

TEST(NamedColorPalettesTest, NearestNamePrefersTheFirstMet) {
  EXPECT_EQ(Nearest("808080"), "Gray");      // "Grey" has the same text later in the palette
  EXPECT_EQ(Nearest("00FFFF"), "Aqua");      // before "Cyan"
  EXPECT_EQ(Nearest("FFFFFF"), "White");     // Web's, before VGA, X11 and X11 Grays
  EXPECT_EQ(Nearest("BEBEBE"), "Gray");      // X11's Gray: the name first met with that text
  EXPECT_EQ(Nearest("EEDD82"), "LightGoldenrod");
  EXPECT_EQ(Nearest("FCE94F"), "Butter 1");
  EXPECT_EQ(Nearest("030000"), "Black");
  EXPECT_EQ(Nearest("7F7F7F"), "Gray50");    // X11 Grays: Gray50 before Grey50
}

TEST(NamedColorPalettesTest, NearestNameNeverComesFromTheUnsearchedPalette) {
  const auto& palettes = NamedColorPalettes::Palettes();
  const auto& unsearched = palettes[NamedColorPalettes::UnsearchedPaletteName];
  ASSERT_EQ(palettes.Entries().back().Key, NamedColorPalettes::UnsearchedPaletteName);
  for (const auto& entry : unsearched) {
    std::string name = Nearest(entry.Value);
    bool elsewhere = false;
    for (const auto& palette : palettes) {
      if (palette.Key != NamedColorPalettes::UnsearchedPaletteName && palette.Value.Contains(name)) elsewhere = true;
    }
    EXPECT_TRUE(elsewhere) << entry.Key << " gave " << name;
  }
  EXPECT_EQ(Nearest("336699"), "Sky Blue 2");  // Web Safe 369 is Tango 3465A4 nearest
}

TEST(NamedColorPalettesTest, BuiltOnceAcrossThreads) {
  std::vector<const PaletteTable*> seen(4);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) threads.emplace_back([&, i] { seen[i] = &NamedColorPalettes::Palettes(); });
  for (auto& t : threads) t.join();
  for (auto* table : seen) EXPECT_EQ(table, &NamedColorPalettes::Palettes());
}

TEST(NamedColorPalettesTest, ReadingPaletteFiles) {
  auto path = [](const char* file) { return QuarnTest::SourcePath(std::string("tests/fixtures/palettes/") + file); };
  auto loose = NamedColorPalettes::LoadPalette(path("loose.txt"));  // prefix, case, white space, CR LF
  EXPECT_EQ(loose.Keys(), (std::vector<std::string>{"Red", "Green"}));
  EXPECT_EQ(Hex(ColorHelper::FromHexString(loose["Green"])), "00FF00");
  EXPECT_THROW(NamedColorPalettes::LoadPalette(path("repeated.txt")), Platform::FormatError);
  EXPECT_THROW(NamedColorPalettes::LoadPalette(path("bad-colour.txt")), Platform::FormatError);
  EXPECT_THROW(NamedColorPalettes::LoadPalette(path("no-tab.txt")), Platform::FormatError);
  EXPECT_THROW(NamedColorPalettes::LoadPalette(path("missing.txt")), Platform::NotFound);
  try {
    NamedColorPalettes::LoadPalette(path("repeated.txt"));
  } catch (const Platform::FormatError& e) {
    auto messages = Platform::ExceptionMessages(e);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("repeated.txt:3"), std::string::npos);
    EXPECT_NE(messages[1].find("Red"), std::string::npos);
  }
}

}  // namespace

// Text measuring: the fixed metric of UI layout, injection of a measurer,
// and real DejaVu Sans metrics through pango.
#include <gtest/gtest.h>

#include "platform/graphics/MetricMeasurer.h"
#include "platform/graphics/PangoMeasurer.h"

using namespace Platform;

namespace {

// Checks two ways of measuring text and the switch between them. The fixed metric derives sizes by
// arithmetic from character count, weight and font size, so its results are given exactly. The
// Pango measurer reads a real font and is mostly held to ranges and ratios. Layout code reaches a
// measurer through a shared current instance, which a test that replaces it has to restore.
TEST(TextMeasureTest, MetricExamples) {
  struct Case {
    const char* Text;
    Font F;
    double MaxWidth;
    Size Expected;
  };
  const double none = TextMeasurer::Unlimited;
  // A regular character is 0.55 of the font size wide, a medium or bold one 0.6, and a line is 1.2
  // times the size, rounded up. At width 40, "one two" takes 7 x 5.5 = 38.5 and "three" moves to a
  // second line. At width 22 four characters fit, so ten need three lines. "ab cd" at width 1
  // gives four lines: a character is placed even if too wide, and the space at the break takes no
  // line.
  const Case cases[] = {
      {"Hello", Font::System(10), none, {27.5, 12}},
      {"Hello", Font::System(10, FontWeight::Medium), none, {30, 12}},
      {"Hello", Font::System(10, FontWeight::Bold), none, {30, 12}},
      {"h\xC3\xA9llo", Font::System(10), none, {27.5, 12}},     // code points, not bytes
      {"abc", Font::System(13), none, {3 * 0.55 * 13, 16}},      // line height ceil(15.6)
      {"one two three", Font::System(10), 40, {38.5, 24}},       // "one two" / "three"
      {"one two three", Font::System(10), 38.5, {38.5, 24}},     // exactly fits
      {"abcdefghij", Font::System(10), 22, {22, 36}},            // a long word breaks
      {"a\nbc", Font::System(10), none, {11, 24}},                // line feeds break
      {"ab cd", Font::System(10), 1, {5.5, 48}},                  // narrower than one character
      {"", Font::System(10), none, {0, 0}},
      {"", Font::System(10), 5, {0, 0}},
  };
  MetricMeasurer measurer;
  for (const auto& c : cases) {
    Size size = measurer.Measure(c.Text, c.F, c.MaxWidth);
    EXPECT_DOUBLE_EQ(size.Width, c.Expected.Width) << c.Text << " / " << c.MaxWidth;
    EXPECT_DOUBLE_EQ(size.Height, c.Expected.Height) << c.Text << " / " << c.MaxWidth;
  }
}

TEST(TextMeasureTest, CurrentMeasurerCanBeInjected) {
  struct Pinned : TextMeasurer {
    Size Measure(std::string_view, const Font&, double) const override { return Size{40, 16}; }
  };
  EXPECT_EQ(TextMeasurer::Current()->Measure("Hello", Font::System(10)), (Size{27.5, 12}));
  TextMeasurer::SetCurrent(std::make_shared<Pinned>());
  EXPECT_EQ(TextMeasurer::Current()->Measure("anything", Font::System(10)), (Size{40, 16}));
  // Null brings back the default fixed metric. The current measurer is shared, so leaving the
  // pinned one in place would change later tests.
  TextMeasurer::SetCurrent(nullptr);
  EXPECT_EQ(TextMeasurer::Current()->Measure("Hello", Font::System(10)), (Size{27.5, 12}));
}

TEST(TextMeasureTest, PangoUsesRealUnhintedMetrics) {
  PangoMeasurer measurer;
  Size small = measurer.Measure("Quarn data", Font::System(12));
  Size large = measurer.Measure("Quarn data", Font::System(24));
  EXPECT_GT(small.Width, 40);
  EXPECT_LT(small.Width, 80);
  // Doubling the font size must double the width; hinting would round advances to whole pixels and
  // break this proportion.
  EXPECT_NEAR(large.Width, 2 * small.Width, 0.01);
  EXPECT_GT(measurer.Measure("Quarn data", Font::System(12, FontWeight::Bold)).Width, small.Width);
  // DejaVu Sans: "M" advances 1767/2048 em.
  EXPECT_NEAR(measurer.Measure("M", Font::System(100)).Width, 100.0 * 1767 / 2048, 0.05);
  // Half the text's width forces a break, which shows up as extra height.
  Size wrapped = measurer.Measure("Quarn data", Font::System(12), small.Width / 2);
  EXPECT_GT(wrapped.Height, small.Height);
  EXPECT_EQ(measurer.Measure("", Font::System(12)), (Size{0, 0}));
  // The byte 0xFF never occurs in valid UTF-8; such text must still be measured and not come out
  // as zero width.
  EXPECT_GT(measurer.Measure("bad \xFF text", Font::System(12)).Width, 0);
}

}  // namespace

// The gradient view on snapshots: the two ends show the list's first and
// last colours at full opacity, one colour is solid, no colour leaves the
// background, the list is taken by identity, and the gradient follows the
// width the view has when it is drawn.
#include <gtest/gtest.h>

#include "colours/GradientView.h"
#include "platform/ViewSnapshot.h"
#include "platform/graphics/Image.h"
#include "platform/ui/UiTest.h"
#include "support/ImageFixtures.h"

using namespace QuarnLib::ColorPicker;
using Platform::Color;
using Platform::Pixel;
using QuarnTest::PixelNear;

namespace {

// Must match the colour given to the view in SetUp, since the case without colours expects exactly
// these bytes back.
constexpr Pixel Background{0x20, 0x40, 0x60, 0xFF};

class GradientViewTest : public UiTests::UiTest {
 protected:
  // The view is 100 points wide and Shot() renders at scale 1, so one point is one pixel: x runs
  // from 0 to 99, and y = 5 stays clear of the top and bottom edges.
  std::shared_ptr<GradientView> view_ = std::make_shared<GradientView>(Platform::Rect{0, 0, 100, 10});

  void SetUp() override {
    UiTest::SetUp();
    view_->SetBackgroundColor(Color::FromRGB(0x20 / 255.0, 0x40 / 255.0, 0x60 / 255.0));
  }
  // Each call allocates a new list object, so passing its result to SetColors counts as a change
  // even when the colours are equal.
  static std::shared_ptr<GradientView::ColorList> List(GradientView::ColorList colors) {
    return std::make_shared<GradientView::ColorList>(std::move(colors));
  }
  Platform::ImagePtr Shot() { return Platform::ViewSnapshot::Take(*view_, 1); }
};

// The cases use designated initialisers, which C++ requires in declaration order, so reordering
// these fields means reordering every case.
struct EdgeCase {
  const char* Name;
  GradientView::ColorList Colors;
  Pixel Left, Middle, Right;
};

TEST_F(GradientViewTest, EdgesShowTheFirstAndLastColoursAtFullOpacity) {
  const EdgeCase cases[] = {
      {.Name = "two opaque colours",
       .Colors = {Color::FromRGB(1, 0, 0), Color::FromRGB(0, 0, 1)},
       .Left = {255, 0, 0, 255},
       .Middle = {128, 0, 127, 255},
       .Right = {0, 0, 255, 255}},
      {.Name = "translucent colours enter opaque",
       .Colors = {Color::FromRGBA(0, 1, 0, 0.25), Color::FromRGBA(1, 1, 1, 0)},
       .Left = {0, 255, 0, 255},
       .Middle = {128, 255, 128, 255},
       .Right = {255, 255, 255, 255}},
      {.Name = "one colour is solid",
       .Colors = {Color::FromRGBA(0.8, 0.6, 0.4, 0.5)},
       .Left = {204, 153, 102, 255},
       .Middle = {204, 153, 102, 255},
       .Right = {204, 153, 102, 255}},
      {.Name = "no colour leaves the background", .Colors = {}, .Left = Background, .Middle = Background,
       .Right = Background},
  };
  // One view serves all cases in turn. The empty list comes last, after a solid colour, so it also
  // shows that the earlier drawing is gone. Alpha is dropped throughout: 0.8, 0.6, 0.4 at alpha
  // 0.5 gives 204, 153, 102 at 255, with no background showing through.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    view_->SetColors(List(c.Colors));
    auto shot = Shot();
    EXPECT_TRUE(PixelNear(shot->GetPixel(0, 5), c.Left));
    EXPECT_TRUE(PixelNear(shot->GetPixel(50, 5), c.Middle));
    EXPECT_TRUE(PixelNear(shot->GetPixel(99, 5), c.Right));
  }
}

TEST_F(GradientViewTest, TheListIsTakenByIdentityNotByContent) {
  auto list = List({Color::FromRGB(1, 0, 0), Color::FromRGB(0, 0, 1)});
  view_->SetColors(list);
  ASSERT_EQ(view_->GradientBuilds(), 1);
  EXPECT_TRUE(view_->NeedsDisplay());

  // The same list, changed: nothing is rebuilt or redrawn.
  (*list)[0] = Color::FromRGB(0, 1, 0);
  view_->SetColors(list);
  EXPECT_EQ(view_->GradientBuilds(), 1);
  EXPECT_EQ(view_->Colors(), list);
  // Still red although the list now starts with green: the view draws the gradient built from the
  // earlier contents. Code that edits a list in place has to pass a new list object to see the
  // change.
  EXPECT_TRUE(PixelNear(Shot()->GetPixel(0, 5), {255, 0, 0, 255}));

  // A new list of equal content: rebuilt and redrawn.
  auto copy = List(*list);
  view_->SetColors(copy);
  EXPECT_EQ(view_->GradientBuilds(), 2);
  EXPECT_EQ(view_->Colors(), copy);
  EXPECT_TRUE(PixelNear(Shot()->GetPixel(0, 5), {0, 255, 0, 255}));
}

// SetColors is not called again after the resize. A gradient still 100 wide would already have
// ended by pixel 100, where the halfway mix is expected.
TEST_F(GradientViewTest, AfterAResizeTheGradientSpansTheNewWidth) {
  view_->SetColors(List({Color::FromRGB(1, 0, 0), Color::FromRGB(0, 0, 1)}));
  view_->SetFrame({0, 0, 200, 10});
  auto shot = Shot();
  EXPECT_TRUE(PixelNear(shot->GetPixel(0, 5), {255, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(shot->GetPixel(100, 5), {128, 0, 127, 255}));
  EXPECT_TRUE(PixelNear(shot->GetPixel(199, 5), {0, 0, 255, 255}));
}

TEST_F(GradientViewTest, AColourWithoutComponentsIsRefusedAndChangesNothing) {
  auto list = List({Color::FromRGB(1, 0, 0)});
  view_->SetColors(list);
  // The null colour follows a valid one, so a setter that stored entries while checking them would
  // be caught by the two expectations below. A null list is refused too, unlike an empty one,
  // which is accepted.
  EXPECT_THROW(view_->SetColors(List({Color::FromRGB(0, 0, 1), nullptr})), Platform::ArgumentError);
  EXPECT_THROW(view_->SetColors(nullptr), Platform::ArgumentError);
  EXPECT_EQ(view_->Colors(), list);
  EXPECT_EQ(view_->GradientBuilds(), 1);
}

}  // namespace

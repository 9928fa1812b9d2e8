// PinToSuperview lays a view over its whole superview, and keeps it there
// when the superview changes size.
#include <gtest/gtest.h>

#include "colours/ColorHelper.h"
#include "platform/Errors.h"
#include "platform/LayoutConstraint.h"
#include "platform/View.h"
#include "platform/ui/UiTest.h"

using namespace QuarnLib::ColorPicker;
using Platform::Rect;
using Platform::View;

namespace {

class PinToSuperviewTest : public UiTests::UiTest {};

TEST_F(PinToSuperviewTest, TheViewFillsItsSuperviewAndFollowsItsSize) {
  auto parent = std::make_shared<View>(Rect{10, 20, 300, 200});
  auto child = std::make_shared<View>(Rect{5, 5, 40, 40});
  parent->AddSubview(child);
  ColorHelper::PinToSuperview(child);
  // Left on, this flag would let the child's old frame compete with the pins.
  EXPECT_FALSE(child->TranslatesAutoresizingMaskIntoConstraints());
  EXPECT_EQ(parent->Constraints().size(), 4u);
  parent->LayoutIfNeeded();
  // The frame is in the parent's coordinates, so the origin is 0,0 although the parent itself sits
  // at 10,20.
  EXPECT_EQ(child->Frame(), (Rect{0, 0, 300, 200}));
  // Only the parent changes; the child must follow through the existing constraints, without a
  // second call to PinToSuperview.
  parent->SetFrame({10, 20, 120, 80});
  parent->LayoutIfNeeded();
  EXPECT_EQ(child->Frame(), (Rect{0, 0, 120, 80}));
}

TEST_F(PinToSuperviewTest, AViewWithoutSuperviewIsRefused) {
  auto lone = std::make_shared<View>(Rect{0, 0, 10, 10});
  EXPECT_THROW(ColorHelper::PinToSuperview(lone), Platform::InvalidOperation);
  EXPECT_THROW(ColorHelper::PinToSuperview(nullptr), Platform::ArgumentError);
}

TEST_F(PinToSuperviewTest, VisualFormatsPinTheEdgesTheyName) {
  auto parent = std::make_shared<View>(Rect{0, 0, 200, 100});
  auto child = std::make_shared<View>(Rect{0, 0, 10, 10});
  parent->AddSubview(child);
  child->SetTranslatesAutoresizingMaskIntoConstraints(false);
  std::map<std::string, std::shared_ptr<View>, std::less<>> views{{"box", child}};
  // A format without a prefix is horizontal, and V: makes it vertical. WithVisualFormat only
  // creates the constraints, so each has to be activated. The result is 200 - 8 - 12 = 180 wide
  // and 100 - 5 - 15 = 80 high.
  for (const char* format : {"|-8-[box]-12-|", "V:|-5-[box]-15-|"})
    for (const auto& constraint : Platform::LayoutConstraint::WithVisualFormat(format, views))
      constraint->SetActive(true);
  parent->LayoutIfNeeded();
  EXPECT_EQ(child->Frame(), (Rect{8, 5, 180, 80}));

  // Each text breaks one rule: a spacing that is not a number, a view without brackets, an
  // unclosed bracket, text after the closing edge, and a name not in the map.
  for (const char* bad : {"H:[box]-x-|", "H:|box|", "V:|[box", "H:|[box]|extra", "H:|[other]|"})
    EXPECT_THROW(Platform::LayoutConstraint::WithVisualFormat(bad, views), Platform::ArgumentError) << bad;
}

}  // namespace

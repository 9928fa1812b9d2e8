// The colour picker through the driver on a phone (pushed) and on a pad (a
// 350 x 500 popup), opened from the colour row of a small form: touches and
// drags on the spectrum and the brightness bar, typing into the fields, the
// buttons, rotation, and what a snapshot shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "colours/ColorHelper.h"
#include "colours/GradientView.h"
#include "tools/colours/picker/ColorPickerViewController.h"
#include "platform/BarButtonItem.h"
#include "platform/Errors.h"
#include "platform/ImageView.h"
#include "platform/NavigationItem.h"
#include "platform/NavigationController.h"
#include "platform/RecordBuilder.h"
#include "platform/TextField.h"
#include "platform/Touch.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"
#include "platform/graphics/Image.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/screens/GridScreenController.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/theme/Theme.h"
#include "support/FormsDriverTest.h"
#include "support/ImageFixtures.h"
#include "support/TempFolder.h"

using namespace QuarnLib;
using QuarnLib::ColorPicker::ColorHelper;
using QuarnLib::ColorPicker::ColorPickerViewController;
using Platform::Point;
using Platform::Rect;

namespace {

// The edited entity: one colour text.
class Swatch : public Platform::Record {
 public:
  // Without a value the form's row is empty, and the picker then starts from the application's
  // primary colour.
  std::optional<std::string> Colour;
  // The descriptor is built once and shared by all swatches. The name "Colour" given here is also
  // the one the form's row uses.
  static const Platform::RecordDescriptor& Describe() {
    static const auto d = Platform::RecordBuilder<Swatch>("Swatch").OptionalText("Colour", &Swatch::Colour).Build();
    return d;
  }
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

// A form of one colour row, under this test's own name.
class SwatchForm : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "ColorPickerTest.SwatchForm";
  // Static because the registry creates the form and a test may want the calls after the form has
  // gone. All instances share it, so SetUp clears it.
  static inline std::vector<std::string> Calls;
  explicit SwatchForm(const std::shared_ptr<BaseScreenController>& owner) : DetailScreenController(owner) {
    TitleText = "Swatch";
    auto row = std::make_shared<DetailItem>(DetailItemKind::Color, "Colour", "Colour");
    // The two handlers only record which way the picker ended. Writing the colour into the row and
    // the entity is left to the form, so the tests check that separately.
    row->OnPicked = [](const std::any&) { Calls.push_back("picked"); };
    row->OnPickCancelled = [](const std::any&) { Calls.push_back("cancelled"); };
    Items = {row};
  }
};

class ColorPickerTest : public QuarnTest::FormsDeviceTest {
 protected:
  // The fixture keeps the edited entity, so a test can compare what the form wrote into it with
  // what the row shows.
  std::shared_ptr<Swatch> swatch_ = std::make_shared<Swatch>();

  // Scenarios also calls this by hand between its cases, so it has to leave a freshly launched
  // application each time.
  void SetUp() override {
    FormsDeviceTest::SetUp();
    SwatchForm::Calls.clear();
    auto& registry = Platform::TypeRegistry::App();
    registry.Register<SwatchForm>(SwatchForm::TypeName, DetailScreenController::TypeName)
        .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
          // The form's constructor needs its owner, so it is registered with an owner factory, and
          // the owner is cast to the screen type the constructor takes.
          return std::make_shared<SwatchForm>(Platform::CheckedCast<BaseScreenController>(owner));
        });
    LaunchApp(Device());
  }

  // Opens the form on a swatch of that colour text, then the picker.
  ColorPickerViewController& Open(std::optional<std::string> colour) {
    // The colour has to be in the entity before the form is shown. The grid must be the top screen
    // at this point, so Open works only on a freshly launched application.
    swatch_->Colour = std::move(colour);
    auto grid = std::dynamic_pointer_cast<GridScreenController>(TopScreen());
    EXPECT_TRUE(grid);
    grid->ShowDetailScreen(swatch_, SwatchForm::TypeName, true);
    RunUntilIdle();
    // The form is on the navigation stack on both devices. Only the picker differs: it is pushed
    // over the form on a phone and sits in the form's popup on a pad.
    form_ = std::dynamic_pointer_cast<SwatchForm>(Navigation()->TopViewController());
    EXPECT_TRUE(form_) << Render();
    EXPECT_TRUE(Tap("f0").Ok) << Render();
    // Kept in the fixture because the helpers below read it. The returned reference stays valid
    // only while picker_ holds the controller.
    picker_ = Picker();
    EXPECT_TRUE(picker_) << Render();
    return *picker_;
  }

  static std::shared_ptr<Platform::NavigationController> Navigation() {
    auto window = QuarnLibApplication::Current()->Window();
    return std::dynamic_pointer_cast<Platform::NavigationController>(window->RootViewController());
  }
  // The picker on screen: on top of the stack, or in the form's popup.
  std::shared_ptr<ColorPickerViewController> Picker() {
    // A phone has the picker on top of the stack. Failing that, the search goes through the form's
    // popup to the navigation controller inside it. With neither there the result is null, which
    // is how the tests see that the picker has closed.
    if (auto top = std::dynamic_pointer_cast<ColorPickerViewController>(Navigation()->TopViewController())) return top;
    if (!form_ || !form_->OpenPopup()) return nullptr;
    auto inner = std::dynamic_pointer_cast<Platform::NavigationController>(form_->OpenPopup()->Content());
    return inner ? std::dynamic_pointer_cast<ColorPickerViewController>(inner->TopViewController()) : nullptr;
  }

  // A point of a view in window coordinates, as the driver's verbs take it.
  static Point At(const Platform::View& view, Point point) { return view.ConvertPointToWindow(point); }
  // The frame of the view that holds the spectrum, in the coordinates of that view's parent. The
  // spectrum fills it from (0, 0).
  Rect Area() { return picker_->SpectrumView->Superview()->Frame(); }
  // The verbs take whole points.
  Platform::VerbOutcome TapAt(Point p) { return Do(fmt::format("tap {:.0f} {:.0f}", p.X, p.Y)); }
  // Positions are rounded to whole points, so a drag to a third of the width may end up to half a
  // point off. Checks on colours picked this way need a tolerance.
  Platform::VerbOutcome DragAt(Point from, Point to) {
    return Do(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} 4", from.X, from.Y, to.X, to.Y));
  }
  // A touch in the spectrum or the bar, in that view's own coordinates.
  Platform::VerbOutcome TapSpectrum(double x, double y) { return TapAt(At(*picker_->SpectrumView, {x, y})); }
  Platform::VerbOutcome DragSpectrum(Point from, Point to) {
    return DragAt(At(*picker_->SpectrumView, from), At(*picker_->SpectrumView, to));
  }
  // Both x values are in the bar's coordinates and may lie outside it, which the clamping cases
  // use. Equal values give a touch that begins and ends in one place. Half the height keeps the
  // drag inside the bar vertically.
  Platform::VerbOutcome DragBar(double from, double to) {
    const double y = picker_->BrightnessBar->Bounds().Height() / 2;
    return DragAt(At(*picker_->BrightnessBar, {from, y}), At(*picker_->BrightnessBar, {to, y}));
  }
  // Taps the field, empties it and types the text (without return).
  void TypeInto(const std::shared_ptr<Platform::TextField>& field, const std::string& text) {
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with its next
    // line.
    ASSERT_TRUE(TapAt(At(*field, {5, 5})).Ok);
    ASSERT_TRUE(field->IsFirstResponder()) << Render();
    ASSERT_TRUE(Clear().Ok);
    // An empty text means that the field is only cleared; the type verb is then left out.
    if (!text.empty()) {
      ASSERT_TRUE(Type(text).Ok);
    }
  }
  // The same, then the return key, which ends the editing.
  void Enter(const std::shared_ptr<Platform::TextField>& field, const std::string& text) {
    TypeInto(field, text);
    ASSERT_TRUE(Return().Ok);
  }
  // The picker's own bar buttons (the form's bar lies under a popup on a pad).
  Platform::VerbOutcome TapItem(const std::shared_ptr<Platform::BarButtonItem>& item) {
    auto view = item->View();
    // A button without a view turns into a failed outcome, so the caller's ASSERT reports it
    // instead of the test crashing on a null view.
    if (!view) return Platform::VerbOutcome::Failure("the item is not shown");
    return TapAt(At(*view, {view->Bounds().Width() / 2, view->Bounds().Height() / 2}));
  }
  Platform::VerbOutcome Save() { return TapItem(picker_->NavigationItem()->RightBarButtonItem()); }
  Platform::VerbOutcome Cancel() { return TapItem(picker_->NavigationItem()->LeftBarButtonItem()); }
  // Six upper-case digits without a leading sign, such as "FF0000", the same form as the text
  // written into the row.
  std::string Hex() { return ColorHelper::ToHexString(*picker_->Color()); }
  // The sizes are read from the view at each call, so the same expression fits the phone, the
  // popup and a rotated screen.
  double Width() { return picker_->SpectrumView->Bounds().Width(); }
  double Height() { return picker_->SpectrumView->Bounds().Height(); }
  double BarWidth() { return picker_->BrightnessBar->Bounds().Width(); }

  // Both markers stand where the colour puts them.
  void ExpectMarkersMatch() {
    // Hue runs left to right and saturation from bottom to top. Pure green has hue 1/3 and
    // saturation 1, so on a spectrum 300 wide its crosshair stands at (100, 0). White has hue 0
    // and saturation 0 and puts it bottom-left.
    const auto hsb = ColorHelper::ToHsb(*picker_->Color());
    const auto area = picker_->SpectrumView->Bounds();
    const auto cross = picker_->SpectrumMarker->Center();
    EXPECT_NEAR(cross.X, hsb.Fraction1 * area.Width(), 1e-3);
    EXPECT_NEAR(cross.Y, (1 - hsb.Fraction2) * area.Height(), 1e-3);
    // Brightness runs the other way: 1 at the left end, 0 at the right. The marker lies beside the
    // bar in the same parent, so the bar's frame is used here and not its bounds.
    const auto bar = picker_->BrightnessBar->Frame();
    const auto marker = picker_->BrightnessMarker->Center();
    EXPECT_NEAR(marker.X, bar.X() + (1 - hsb.Fraction3) * bar.Width(), 1e-3);
    EXPECT_NEAR(marker.Y, bar.MidY(), 1e-3);
  }

  // Open sets both members. Picker needs the form to look into its popup, and the touch helpers
  // need the picker.
  std::shared_ptr<SwatchForm> form_;
  std::shared_ptr<ColorPickerViewController> picker_;
};

// One scenario: the row's colour text, what the user does, what follows.
struct PickerCase {
  // Shown in the trace of a failed check, since all the scenarios run inside one test.
  const char* Name;
  const char* Start;
  // Both functions get the picker that was opened on Start. They call the fixture's helpers only
  // when they run, so sizes and positions are those of the open picker.
  std::function<void(ColorPickerViewController& p)> Act;
  std::function<void(ColorPickerViewController& p)> Expect;
};

}  // namespace

TEST_P(ColorPickerTest, Scenarios) {
  using Mask = std::vector<int>;
  namespace A = Platform::Autoresizing;
  // The left edges of the three number columns, 40 points apart; a field is 35 wide, which leaves
  // a gap of 5.
  const double fieldX[] = {50, 90, 130};
  const PickerCase cases[] = {
      {.Name = "frames from the screen's size, masks, fonts, keys and bar",
       .Start = "336699",
       .Act = [](ColorPickerViewController&) {},
       .Expect =
           [&](ColorPickerViewController& p) {
             // The frames below are all worked out from this size. On a pad the width is 350, so
             // the bar is 330 wide and the preview 165.
             const auto root = p.View()->Bounds();
             const double w = root.Width(), h = root.Height();
             if (IsPad()) {
               EXPECT_EQ(form_->OpenPopup()->ContentSize(), (Platform::Size{350, 500}));
               EXPECT_EQ(w, 350);
             } else {
               EXPECT_EQ(w, QuarnLibApplication::Current()->Window()->Bounds().Width());
             }
             // The preview starts at 175 and is w - 185 wide, so it ends 10 points from the right
             // edge. It ends at y = 113, level with the hex field, which starts at 82 and is 31
             // high.
             EXPECT_EQ(p.PreviewView->Frame(), (Rect{175, 10, w - 185, 103}));
             EXPECT_EQ(p.BrightnessBar->Frame(), (Rect{10, h - 47, w - 20, 37}));
             // The area starts at 123 and is h - 180 high, so it ends at h - 57. The bar starts at
             // h - 47, 10 points below, and ends 10 points above the bottom.
             EXPECT_EQ(Area(), (Rect{10, 123, w - 20, h - 180}));
             EXPECT_EQ(p.SpectrumView->Frame(), (Rect{0, 0, w - 20, h - 180}));
             EXPECT_EQ(p.BrightnessMarker->Frame().Size, p.BrightnessMarker->Image()->GetSize());
             EXPECT_EQ(p.SpectrumMarker->Frame().Size, p.SpectrumMarker->Image()->GetSize());
             const std::shared_ptr<Platform::TextField> rows[3][3] = {
                 {p.HueField, p.SaturationField, p.BrightnessField}, {p.RedField, p.GreenField, p.BlueField}};
             for (int r = 0; r < 2; ++r)
               for (int c = 0; c < 3; ++c) {
                 // The rows are 36 points apart: y is 10 for hue, saturation and brightness and 46
                 // for red, green and blue. The hex field at 82 continues the same step.
                 EXPECT_EQ(rows[r][c]->Frame(), (Rect{fieldX[c], 10.0 + 36 * r, 35, 31}));
                 EXPECT_EQ(rows[r][c]->KeyboardType(), Platform::KeyboardType::NumbersAndPunctuation);
                 EXPECT_EQ(rows[r][c]->ReturnKeyType(), Platform::ReturnKeyType::Done);
                 EXPECT_EQ(rows[r][c]->Font(), QuarnLibApplication::Current()->Theme->MenuFont);
               }
             EXPECT_EQ(p.HexField->Frame(), (Rect{50, 82, 75, 31}));
             EXPECT_EQ(p.HexField->KeyboardType(), Platform::KeyboardType::AsciiCapable);
             // The two lists follow the same order. The bar stretches in width and stays at the
             // bottom. Its marker has only the flexible top margin, so it follows the bar's height
             // without being stretched.
             EXPECT_EQ((Mask{p.View()->AutoresizingMask(), p.PreviewView->AutoresizingMask(),
                             p.BrightnessBar->AutoresizingMask(), p.BrightnessMarker->AutoresizingMask(),
                             p.SpectrumView->Superview()->AutoresizingMask(), p.SpectrumView->AutoresizingMask()}),
                       (Mask{A::FlexibleWidth | A::FlexibleHeight, A::FlexibleWidth,
                             A::FlexibleWidth | A::FlexibleTopMargin, A::FlexibleTopMargin,
                             A::FlexibleWidth | A::FlexibleHeight, A::FlexibleWidth | A::FlexibleHeight}));
             EXPECT_TRUE(p.NavigationController()->ToolbarHidden());
             EXPECT_EQ(p.NavigationItem()->LeftBarButtonItem()->DisplayTitle(), "Cancel");
             EXPECT_EQ(p.NavigationItem()->RightBarButtonItem()->DisplayTitle(), "Save");
             EXPECT_EQ(p.Title(), "Colour");
             const auto& registry = Platform::TypeRegistry::App();
             // Compares addresses: the bar must resolve to the very entry registered for the
             // gradient view. That entry can be looked up but not used to create a view by name,
             // as the next check shows.
             EXPECT_EQ(registry.TypeOf(*p.BrightnessBar), &registry.Get(ColorPicker::GradientView::TypeName));
             EXPECT_THROW(registry.Create(ColorPicker::GradientView::TypeName), Platform::MissingConstructor);
             EXPECT_EQ(p.HexField->Text(), "336699");
             EXPECT_EQ(p.RedField->Text(), "51");
             // 336699 is 51, 102, 153. Blue is the largest and the spread is 102, so the hue is 60
             // * (4 + (51 - 102) / 102) = 210.
             EXPECT_EQ(p.HueField->Text(), "210");
           }},
      {.Name = "the spectrum's top-left corner: hue 0, full saturation",
       .Start = "FFFFFF",
       .Act = [&](ColorPickerViewController&) { ASSERT_TRUE(TapSpectrum(0, 0).Ok); },
       .Expect = [&](ColorPickerViewController&) { EXPECT_EQ(Hex(), "FF0000"); }},
      {.Name = "the spectrum's right edge: hue 1, the same red",
       .Start = "FFFFFF",
       .Act = [&](ColorPickerViewController&) { ASSERT_TRUE(DragSpectrum({Width() / 2, 0}, {Width(), 0}).Ok); },
       .Expect = [&](ColorPickerViewController&) { EXPECT_EQ(Hex(), "FF0000"); }},
      {.Name = "the spectrum's bottom edge: saturation 0, the crosshair at the left edge",
       .Start = "00FF00",
       .Act =
           [&](ColorPickerViewController&) { ASSERT_TRUE(DragSpectrum({Width() / 2, 1}, {Width() / 2, Height()}).Ok); },
       .Expect =
           [&](ColorPickerViewController& p) {
             EXPECT_EQ(Hex(), "FFFFFF");
             // The finger was lifted at half the width, yet the crosshair is at x = 0. Without
             // saturation the colour has no hue left, so its hue reads as 0 and the marker follows
             // the colour, not the finger.
             EXPECT_EQ(p.SpectrumMarker->Center(), (Point{0, Height()}));
           }},
      {.Name = "the bar's left end: brightness 1",
       .Start = "800000",
       .Act = [&](ColorPickerViewController&) { ASSERT_TRUE(DragBar(0, 0).Ok); },
       .Expect = [&](ColorPickerViewController& p) {
         // 800000 already has hue 0 and full saturation. Raising only the brightness to 1
         // therefore gives pure red.
         EXPECT_EQ(Hex(), "FF0000");
         EXPECT_EQ(p.BrightnessField->Text(), "100");
       }},
      {.Name = "a drag beyond the bar's right end clamps at brightness 0; the crosshair goes bottom-left, the bar "
               "starts white",
       .Start = "FF0000",
       .Act = [&](ColorPickerViewController&) { ASSERT_TRUE(DragBar(BarWidth() / 2, BarWidth() * 3).Ok); },
       .Expect =
           [&](ColorPickerViewController& p) {
             EXPECT_EQ(Hex(), "000000");
             // Black has neither hue nor saturation, so both read as 0, which is the bottom-left
             // corner. The bar starts with the same hue and saturation at full brightness, which
             // for these values is white.
             EXPECT_EQ(p.SpectrumMarker->Center(), (Point{0, Height()}));
             const auto& colours = *p.BrightnessBar->Colors();
             ASSERT_EQ(colours.size(), 2u);
             EXPECT_TRUE(colours[0]->Equals(*Platform::Color::White()));
             // The spectrum's opacity follows the brightness over a black area, so at brightness 0
             // nothing of it is seen.
             EXPECT_EQ(p.SpectrumView->Alpha(), 0);
           }},
      {.Name = "a drag beyond the bar's left end clamps at brightness 1",
       .Start = "400000",
       .Act = [&](ColorPickerViewController&) { ASSERT_TRUE(DragBar(BarWidth() / 2, -BarWidth()).Ok); },
       .Expect = [&](ColorPickerViewController&) { EXPECT_EQ(Hex(), "FF0000"); }},
      {.Name = "a cancelled touch ends the drag",
       .Start = "FFFFFF",
       .Act =
           [&](ColorPickerViewController& p) {
             auto window = p.View()->Window();
             // The touch is built by hand and given straight to the controller's handlers, so that
             // a cancel can come between the beginning and the move.
             auto touch = std::make_shared<Platform::Touch>(window, At(*p.SpectrumView, {0, 0}), p.SpectrumView);
             Platform::Event event(Platform::EventType::Touches, {touch});
             p.TouchesBegan({touch}, event);
             ASSERT_EQ(Hex(), "FF0000");
             p.TouchesCancelled({touch}, event);
             // This point is hue 0.5 at full saturation. A drag that was still running would turn
             // the red into cyan, 00FFFF.
             touch->MoveTo(At(*p.SpectrumView, {Width() / 2, 0}));
             p.TouchesMoved({touch}, event);
             p.TouchesEnded({touch}, event);
           },
       .Expect =
           [&](ColorPickerViewController& p) {
             EXPECT_EQ(Hex(), "FF0000");
             // No marker may stay marked as dragged once the touch has been cancelled.
             EXPECT_FALSE(p.DraggedMarker);
           }},
      {.Name = "a touch beginning outside both regions does nothing, also when it moves in",
       .Start = "336699",
       .Act =
           [&](ColorPickerViewController& p) {
             // The point (5, 118) lies in the gap between the preview, which ends at 113, and the
             // spectrum, which starts at (10, 123). The drag then ends inside the spectrum, so
             // only the place where it began can keep the colour unchanged.
             ASSERT_TRUE(DragAt(At(*p.View(), {5, 118}), At(*p.SpectrumView, {10, 10})).Ok);
             ASSERT_TRUE(TapAt(At(*p.View(), {5, 118})).Ok);
           },
       .Expect = [&](ColorPickerViewController&) { EXPECT_EQ(Hex(), "336699"); }},
      {.Name = "while a field is edited a touch only ends the editing; the next one picks",
       .Start = "FFFFFF",
       .Act =
           [&](ColorPickerViewController& p) {
             ASSERT_TRUE(TapAt(At(*p.HueField, {5, 5})).Ok);
             ASSERT_EQ(p.EditingField, p.HueField);
             // This touch is used up by ending the edit. The colour stays white, and only the same
             // touch repeated below picks red.
             ASSERT_TRUE(TapSpectrum(0, 0).Ok);
             EXPECT_FALSE(p.EditingField);
             EXPECT_FALSE(p.HueField->IsFirstResponder());
             EXPECT_EQ(Hex(), "FFFFFF");
             ASSERT_TRUE(TapSpectrum(0, 0).Ok);
           },
       .Expect = [&](ColorPickerViewController&) { EXPECT_EQ(Hex(), "FF0000"); }},
      {.Name = "typing limits: the bounds pass, one more is refused, a fourth character never, a minus sign does",
       .Start = "000000",
       .Act = [](ColorPickerViewController&) {},
       .Expect =
           [&](ColorPickerViewController& p) {
             // A character that breaks a limit is refused on its own and the ones before it stay:
             // "361" stops at "36" because 361 is over 360. "0123" stops at "012" because of its
             // length, although 123 would be allowed.
             const struct {
               std::shared_ptr<Platform::TextField> Field;
               const char* Typed;
               const char* Shown;
             } typing[] = {
                 {p.HueField, "360", "360"},        {p.HueField, "361", "36"},
                 {p.SaturationField, "100", "100"}, {p.SaturationField, "101", "10"},
                 {p.BrightnessField, "101", "10"},  {p.RedField, "255", "255"},
                 {p.GreenField, "256", "25"},       {p.BlueField, "0123", "012"},
                 {p.RedField, "-5", "-5"},          {p.GreenField, "-", "-"},
             };
             for (const auto& t : typing) {
               TypeInto(t.Field, t.Typed);
               EXPECT_EQ(t.Field->Text(), t.Shown) << t.Typed;
               // Ends the edit before the next field is tried. Leaving a field applies its text,
               // and the lone "-" then brings up an alert, which must be answered before the test
               // can go on.
               p.EditingField->ResignFirstResponder();
               if (Scene().Alert) {
                 ASSERT_TRUE(Alert("0").Ok);
               }
             }
           }},
      {.Name = "hex: a seventh or a non-hex character is refused",
       .Start = "000000",
       .Act = [](ColorPickerViewController&) {},
       .Expect =
           [&](ColorPickerViewController& p) {
             TypeInto(p.HexField, "12345678");
             EXPECT_EQ(p.HexField->Text(), "123456");
             // Only the "g" is dropped. The "3" after it is still taken, so the text becomes
             // "123".
             TypeInto(p.HexField, "12g3");
             EXPECT_EQ(p.HexField->Text(), "123");
           }},
      {.Name = "hex: a short text is put back on leaving",
       .Start = "336699",
       .Act = [&](ColorPickerViewController& p) { Enter(p.HexField, "abc"); },
       .Expect =
           [&](ColorPickerViewController& p) {
             // Three digits are no complete colour, so the field takes its text from the unchanged
             // colour again.
             EXPECT_EQ(p.HexField->Text(), "336699");
             EXPECT_EQ(Hex(), "336699");
           }},
      {.Name = "hex: 00ff00 gives pure green",
       .Start = "336699",
       .Act = [&](ColorPickerViewController& p) { Enter(p.HexField, "00ff00"); },
       .Expect =
           [&](ColorPickerViewController& p) {
             EXPECT_EQ(Hex(), "00FF00");
             // The other fields follow a colour entered as hex: pure green is hue 120 and green
             // 255.
             EXPECT_EQ(p.HueField->Text(), "120");
             EXPECT_EQ(p.GreenField->Text(), "255");
           }},
      {.Name = "hex: a leading space and five digits read as a five-digit number",
       .Start = "336699",
       .Act =
           [&](ColorPickerViewController& p) {
             // An empty text leaves the field cleared and still being edited, ready for the direct
             // insertion on the next line.
             TypeInto(p.HexField, "");
             p.HexField->InsertText(" 12345");  // the driver's type verb trims the line
             ASSERT_EQ(p.HexField->Text(), " 12345");
             // The space counts towards the six characters, so the text passes the length check.
             // It is read as the number 12345 in hex and written back with six digits, as
             // "012345".
             ASSERT_TRUE(Return().Ok);
           },
       .Expect = [&](ColorPickerViewController& p) { EXPECT_EQ(p.HexField->Text(), "012345"); }},
      {.Name = "a cleared field is restored on leaving",
       .Start = "336699",
       .Act = [&](ColorPickerViewController& p) { Enter(p.SaturationField, ""); },
       .Expect =
           [&](ColorPickerViewController& p) {
             // The saturation of 336699 is (153 - 51) / 153, about 0.667, and the field shows it
             // as 67.
             EXPECT_EQ(p.SaturationField->Text(), "67");
             EXPECT_EQ(Hex(), "336699");
           }},
      {.Name = "editing red alone reads all three fields",
       .Start = "336699",
       .Act =
           [&](ColorPickerViewController& p) {
             // Green is changed without being edited, so nothing is applied yet. Leaving red then
             // reads 20, 10 and the old blue 153, which is 14, 0A and 99 in hex. If only red were
             // read, the result would be 146699.
             p.GreenField->SetText("10");
             Enter(p.RedField, "20");
           },
       .Expect = [&](ColorPickerViewController&) { EXPECT_EQ(Hex(), "140A99"); }},
      {.Name = "a typed -5 applies 0; hue 360 wraps to red",
       .Start = "336699",
       .Act =
           [&](ColorPickerViewController& p) {
             Enter(p.BlueField, "-5");
             // Blue goes to 0 while red and green stay as they were, so 336699 becomes 336600.
             EXPECT_EQ(Hex(), "336600");
             // 360 is accepted as a hue but is the same red as 0. The field is filled from the
             // resulting colour, so it shows "0" afterwards.
             Enter(p.HueField, "360");
           },
       .Expect = [&](ColorPickerViewController& p) { EXPECT_EQ(p.HueField->Text(), "0"); }},
      {.Name = "a lone sign is no number: a message, the colour unchanged",
       .Start = "336699",
       .Act = [&](ColorPickerViewController& p) { Enter(p.RedField, "-"); },
       .Expect =
           [&](ColorPickerViewController& p) {
             auto alert = Scene().Alert;
             ASSERT_TRUE(alert) << Render();
             EXPECT_NE(alert->Message.find("\"-\" is not a number."), std::string::npos) << alert->Message;
             // The alert has to be closed first. The colour is unchanged after it, while the field
             // keeps the "-" that was typed.
             ASSERT_TRUE(Alert("0").Ok);
             EXPECT_EQ(Hex(), "336699");
             EXPECT_EQ(p.RedField->Text(), "-");
           }},
      {.Name = "Save and Cancel run their callbacks with the screen and leave it open",
       .Start = "336699",
       .Act =
           [&](ColorPickerViewController& p) {
             // Replacing both callbacks takes away what closes the picker, so it stays open after
             // either button. They refer to this local list, so neither button may be pressed once
             // Act has returned.
             std::vector<std::string> calls;
             p.DoneCallback = [&](ColorPickerViewController& s) { calls.push_back("done " + ColorHelper::ToHexString(*s.Color())); };
             p.CancelCallback = [&](ColorPickerViewController& s) { calls.push_back(&s == &p ? "cancel" : "?"); };
             ASSERT_TRUE(Save().Ok);
             ASSERT_TRUE(Cancel().Ok);
             EXPECT_EQ(calls, (std::vector<std::string>{"done 336699", "cancel"}));
           },
       .Expect = [&](ColorPickerViewController& p) { EXPECT_EQ(Picker().get(), &p); }},
      {.Name = "a rotation moves both markers for the unchanged colour",
       .Start = "336699",
       .Act = [&](ColorPickerViewController&) { ASSERT_TRUE(Rotate("left").Ok); },
       .Expect = [&](ColorPickerViewController&) { EXPECT_EQ(Hex(), "336699"); }},
  };
  // The cases share one test and one fixture, so each is followed by a full teardown and a new
  // launch.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto& picker = Open(c.Start);
    c.Act(picker);
    c.Expect(picker);
    // Checked after every case, whatever it did. For the rotation this is the main check, because
    // the markers are compared with the sizes of the turned screen.
    ExpectMarkersMatch();
    // Back to a fresh application for the next case.
    TearDown();
    // The hand-made calls stay balanced: the test framework's own TearDown later matches the last
    // SetUp here.
    SetUp();
    // Drops the controllers of the application that has just been torn down, so that Picker cannot
    // look into an old form's popup.
    form_.reset();
    picker_.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, ColorPickerTest, ::testing::Values("phone", "pad"));

TEST_P(ColorPickerTest, SaveClosesThePickerAndWritesTheHexTextIntoTheRow) {
  Open("336699");
  ASSERT_TRUE(DragBar(0, 0).Ok);  // full brightness: 5588FF
  // Read from the picker before saving, so the row is compared with the colour the picker really
  // had. Full brightness scales 51, 102 and 153 by 255 / 153 to 85, 170 and 255, which is 55AAFF.
  const auto expected = Hex();
  ASSERT_TRUE(Save().Ok);
  EXPECT_FALSE(Picker()) << Render();
  EXPECT_EQ(FrontTitle(), "Swatch");
  EXPECT_EQ(FormRow("Colour").Value, expected);
  // Row and entity are checked separately: the text must be on screen and also stored in the
  // record. The callback list below shows that the pick was reported once.
  EXPECT_EQ(swatch_->Colour, expected);
  EXPECT_EQ(SwatchForm::Calls, std::vector<std::string>{"picked"});
}

TEST_P(ColorPickerTest, CancelClosesThePickerAndChangesNothing) {
  Open("336699");
  // The colour is really changed before Cancel, so the unchanged row shows that the change was
  // dropped and not that there was none.
  ASSERT_TRUE(TapSpectrum(0, 0).Ok);
  ASSERT_TRUE(Cancel().Ok);
  EXPECT_FALSE(Picker()) << Render();
  EXPECT_EQ(FormRow("Colour").Value, "336699");
  EXPECT_EQ(swatch_->Colour, "336699");
  EXPECT_EQ(SwatchForm::Calls, std::vector<std::string>{"cancelled"});
}

TEST_P(ColorPickerTest, AnEmptyRowStartsFromThePrimaryColour) {
  auto& picker = Open(std::nullopt);
  const auto primary = QuarnLibApplication::Current()->PrimaryColor();
  // Compared as hex text, so that two separate colour objects with the same components count as
  // equal.
  EXPECT_EQ(ColorHelper::ToHexString(*picker.Color()), ColorHelper::ToHexString(*primary));
}

// The walk a user takes: drag, drag, type, look, save.
TEST_P(ColorPickerTest, DragTypeAndShotThroughTheDriver) {
  Open("FFFFFF");
  const auto area = Area();
  // The drag ends a third across and a quarter down, which is hue 1/3 and saturation 0.75.
  // Starting at (1, 1) keeps the first touch inside the spectrum.
  ASSERT_TRUE(DragSpectrum({1, 1}, {Width() / 3, Height() / 4}).Ok);
  ASSERT_TRUE(DragBar(BarWidth() / 4, BarWidth() / 2).Ok);
  auto& p = *picker_;
  // The bar's middle is brightness 0.5. The tolerance allows for the drag having been rounded to
  // whole points.
  EXPECT_NEAR(ColorHelper::ToHsb(*p.Color()).Fraction3, 0.5, 0.01);
  EXPECT_NEAR(ColorHelper::ToHsb(*p.Color()).Fraction1, 1.0 / 3, 0.01);

  // The snapshot shows the spectrum, the bar's gradient and both markers.
  QuarnTest::TempFolder folder;
  const auto file = folder.Path() + "/picker.png";
  ASSERT_TRUE(Do("shot " + file).Ok);
  auto shot = Platform::Image::FromFile(file);
  ASSERT_TRUE(shot);
  const double scale = shot->Scale();
  // A snapshot is measured in pixels and the views in points, so a view's point is first taken to
  // window coordinates and then multiplied by the image's scale.
  auto pixel = [&](const Platform::View& view, Point point) {
    auto at = At(view, point);
    return shot->GetPixel(static_cast<int>(at.X * scale), static_cast<int>(at.Y * scale));
  };
  const auto bar = p.BrightnessBar->Bounds();
  // The colour at the bar's left end: the picked hue and saturation at full brightness. Going
  // through hex text rounds the components to whole bytes, as they are in the image.
  const auto full = ColorHelper::FromHexString(ColorHelper::ToHexString(*Platform::Color::FromHSBA(
      ColorHelper::ToHsb(*p.Color()).Fraction1, ColorHelper::ToHsb(*p.Color()).Fraction2, 1, 1)));
  const auto rgb = ColorHelper::ToRgb(*full);
  // Sampled half a point inside the end, where the gradient has hardly moved, and far from the
  // marker in the middle.
  EXPECT_TRUE(QuarnTest::PixelNear(pixel(*p.BrightnessBar, {0.5, 2}),
                                   {static_cast<uint8_t>(rgb.Value1), static_cast<uint8_t>(rgb.Value2),
                                    static_cast<uint8_t>(rgb.Value3), 255},
                                   4));
  EXPECT_TRUE(QuarnTest::PixelNear(pixel(*p.BrightnessBar, {bar.Width() - 0.5, 2}), {0, 0, 0, 255}, 4));
  // The bar's marker lightens the middle of the bar, where it stands.
  const auto marker = pixel(*p.View(), p.BrightnessMarker->Center());
  // Twelve points to the side the bar shows its plain gradient. With hue 1/3 and saturation 0.75
  // its blue is about 64 at the left end and 32 in the middle, so it stays under 50 there, and
  // only the marker can lift it over 80.
  const auto besides = pixel(*p.View(), {p.BrightnessMarker->Center().X + 12, p.BrightnessMarker->Center().Y});
  EXPECT_LT(besides.Blue, 50);
  EXPECT_GT(marker.Blue, 80);
  // The crosshair: a black ring 7 points round its centre, white outside it.
  const auto cross = p.SpectrumMarker->Center();
  const auto ring = pixel(*p.SpectrumView, {cross.X, cross.Y - 7});
  EXPECT_LT(ring.Red + ring.Green + ring.Blue, 60);
  // Just outside the ring. White adds up to 765 over the three components, so a sum over 600 still
  // passes when the edge is blended with the colour beneath.
  const auto halo = pixel(*p.SpectrumView, {cross.X, cross.Y - 8.8});
  EXPECT_GT(halo.Red + halo.Green + halo.Blue, 600);
  // The spectrum away from the crosshair: hue and saturation of the place,
  // darkened to the brightness over the black area.
  const Point place{Width() * 0.75, Height() * 0.5};
  // Three quarters across is hue 0.75 and half way down is saturation 0.5. The brightness is taken
  // from the picked colour, as the drag may have missed 0.5 slightly. At 0.5 the result is about
  // 96, 64, 128.
  const auto expected = ColorHelper::ToRgb(*Platform::Color::FromHSBA(0.75, 0.5, ColorHelper::ToHsb(*p.Color()).Fraction3, 1));
  EXPECT_TRUE(QuarnTest::PixelNear(pixel(*p.SpectrumView, place),
                                   {static_cast<uint8_t>(expected.Value1), static_cast<uint8_t>(expected.Value2),
                                    static_cast<uint8_t>(expected.Value3), 255},
                                   8));
  (void)area;

  // Type the hex text, return, save: the row shows it.
  ASSERT_TRUE(TapAt(At(*p.HexField, {5, 5})).Ok);
  ASSERT_TRUE(Clear().Ok);
  ASSERT_TRUE(Type("00ff00").Ok);
  ASSERT_TRUE(Return().Ok);
  // The text was typed in lower case and reads in upper case after the return key, so the field
  // has been rewritten from the colour.
  EXPECT_EQ(p.HexField->Text(), "00FF00");
  ASSERT_TRUE(Save().Ok);
  EXPECT_EQ(FormRow("Colour").Value, "00FF00") << Render();
  // The record must hold the typed colour and nothing of the two drags before it.
  EXPECT_EQ(swatch_->Colour, "00FF00");
}

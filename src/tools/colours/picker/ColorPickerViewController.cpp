/*
 * Shows one colour as number and hex fields, a preview, a spectrum and a brightness bar, and lets
 * typing or touches change it. Each change goes through SetColor, which stores the colour and has
 * UpdateViews rewrite all fields from it. UpdateMarkers is a separate step after that, because
 * marker positions depend on the layout as well as on the colour. Hsb, refreshed by UpdateViews,
 * is the shared state: a touch takes from it the components it does not change. Input is handled
 * inside Guard, which turns an exception into an alert.
 */
#include "tools/colours/picker/ColorPickerViewController.h"

#include <algorithm>
#include <string_view>

#include "colours/ColorHelper.h"
#include "colours/GradientView.h"
#include "colours/ImageNames.h"
#include "tools/colours/picker/ColorPickerTexts.h"
#include "platform/BarButtonItem.h"
#include "platform/Errors.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/TextField.h"
#include "platform/Touch.h"
#include "platform/TypeRegistry.h"
#include "platform/graphics/Image.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/forms/ColorPickRequest.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/Theme.h"
#include "toolkit/NumberText.h"

namespace QuarnLib::ColorPicker {

using Platform::Rect;
using Platform::TextField;
namespace Autoresizing = Platform::Autoresizing;

namespace {

constexpr double FieldWidth = 35, FieldHeight = 31, HexFieldWidth = 75;
constexpr double CaptionX = 10, CaptionWidth = 35, CaptionHeight = 21, CaptionDrop = 5;
// Three fields start at x = 50, 90 and 130, so the last one ends at 165, short of the preview at
// 175.
constexpr double FirstFieldX = 50, FieldStep = 40;
constexpr double HsbRowY = 10, RgbRowY = 46, HexRowY = 82;
// These are both the highest values accepted and the divisors that bring a typed number to 0..1.
constexpr double HueLimit = 360, PercentLimit = 100, ChannelLimit = 255;
constexpr std::size_t NumberLength = 3, HexLength = 6;

// The fields hold their screen weakly: the screen holds them through its view.
class FieldDelegate : public Platform::TextFieldDelegate {
 public:
  explicit FieldDelegate(std::weak_ptr<ColorPickerViewController> picker) : picker_(std::move(picker)) {}
  void DidBeginEditing(TextField& field) override {
    if (auto picker = picker_.lock()) picker->FieldDidBeginEditing(field);
  }
  bool ShouldChangeCharacters(TextField& field, Platform::TextRange range, const std::string& replacement) override {
    auto picker = picker_.lock();
    // Once the picker is gone, the change is refused.
    return picker && picker->FieldShouldChange(field, range, replacement);
  }
  void DidEndEditing(TextField& field) override {
    if (auto picker = picker_.lock()) picker->FieldDidEndEditing(field);
  }
  bool ShouldReturn(TextField& field) override {
    auto picker = picker_.lock();
    return picker && picker->FieldShouldReturn(field);
  }

 private:
  std::weak_ptr<ColorPickerViewController> picker_;
};


double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// The field's text as a number within 0..limit; a FormatError naming the text
// when it is no number, so Color stays as it was.
double ReadComponent(const TextField& field, double limit) {
  auto number = NumberText::ReadDecimal(field.Text());
  if (!number) throw Platform::FormatError(ColorPickerTexts::NotANumber(field.Text()));
  // Out-of-range numbers move to the nearer end: with a limit of 255, 300 becomes 255 and -4
  // becomes 0.
  return std::clamp(*number, 0.0, limit);
}

}  // namespace

void ColorPickerViewController::Register(Platform::TypeRegistry& registry) {
  // The bar is known by name but made only by the picker.
  registry.Register<GradientView>(GradientView::TypeName);
  registry.Register<ColorPickerViewController>(TypeName).WithArgumentFactory(
      [](const std::shared_ptr<Platform::Object>& argument) -> std::shared_ptr<Platform::Object> {
        // The request is dereferenced below, so this screen cannot be created without one.
        auto request = Platform::CheckedCast<ColorPickRequest>(argument);
        // Adapts a callback that takes a colour to one that takes the picker. The colour is read
        // when the button is pressed, so Cancel also receives the colour as it then stands, not
        // the initial one. An empty function must stay empty: wrapped in a lambda it would pass
        // the test in DoneClicked or CancelClicked and throw when called.
        auto forward = [](std::function<void(const Platform::ColorPtr&)> call) -> Callback {
          if (!call) return {};
          return [call = std::move(call)](ColorPickerViewController& picker) { call(picker.Color()); };
        };
        return std::make_shared<ColorPickerViewController>(request->InitialColor, request->Title,
                                                           forward(request->Done), forward(request->Cancel));
      });
}

// Only stores its arguments; the views wait for LoadView. The colour must not be null, because
// UpdateViews dereferences it.
ColorPickerViewController::ColorPickerViewController(Platform::ColorPtr color, std::string title, Callback done,
                                                     Callback cancel)
    : DoneCallback(std::move(done)), CancelCallback(std::move(cancel)), color_(std::move(color)) {
  SetTitle(std::move(title));
}

// Runs the step and returns false if it threw, after showing the exception. Whatever the step
// changed before throwing stays changed.
bool ColorPickerViewController::Guard(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
    return false;
  }
}

// Before the views exist this only stores the colour. The markers are not moved here; callers that
// change the colour call UpdateMarkers afterwards.
void ColorPickerViewController::SetColor(Platform::ColorPtr color) {
  color_ = std::move(color);
  Guard([this] { UpdateViews(); });
}

// Building -----------------------------------------------------------------

void ColorPickerViewController::LoadView() {
  Guard([this] {
    auto navigation = NavigationController();
    // Thrown so that Guard reports it: CreateViews takes its measurements from the controller's
    // view.
    if (!navigation) throw Platform::NotSupported("the colour picker is shown inside a navigation controller");
    navigation->SetToolbarHidden(true, true);
    CreateViews();
  });
  // A failed build still leaves the screen a view to show.
  if (!IsViewLoaded()) SetView(std::make_shared<Platform::View>(Rect{}));
}

// Frames are computed once from the current bounds; after that the autoresizing masks adapt them
// to a new size.
void ColorPickerViewController::CreateViews() {
  const auto bounds = NavigationController()->View()->Bounds();
  const double w = bounds.Width(), h = bounds.Height();

  auto root = std::make_shared<Platform::View>(Rect{0, 0, w, h});
  root->SetBackgroundColor(Platform::Color::FromWhite(0.9, 1));
  root->SetAutoresizingMask(Autoresizing::FlexibleWidth | Autoresizing::FlexibleHeight);

  // The button handlers hold the picker weakly, as a strong capture would let its own buttons keep
  // it alive.
  std::weak_ptr<ColorPickerViewController> weak = SelfAs<ColorPickerViewController>();
  auto item = NavigationItem();
  item->SetLeftBarButtonItem(Platform::BarButtonItem::System(Platform::BarButtonSystemItem::Cancel, [weak] {
    if (auto self = weak.lock()) self->CancelClicked();
  }));
  item->SetRightBarButtonItem(Platform::BarButtonItem::System(Platform::BarButtonSystemItem::Save, [weak] {
    if (auto self = weak.lock()) self->DoneClicked();
  }));

  // One row: a caption, then its fields 40 points apart.
  auto row = [&](const std::string& caption, double y, std::initializer_list<std::shared_ptr<TextField>*> fields) {
    root->AddSubview(CreateLabel(caption, {CaptionX, y + CaptionDrop, CaptionWidth, CaptionHeight}));
    double x = FirstFieldX;
    // Each entry points to a member such as HueField, so creating the row also fills the members
    // that the rest of the class compares against.
    for (auto* field : fields) {
      *field = CreateTextField({x, y, FieldWidth, FieldHeight});
      root->AddSubview(*field);
      x += FieldStep;
    }
  };
  row(ColorPickerTexts::HsbCaption(), HsbRowY, {&HueField, &SaturationField, &BrightnessField});

  // Spans all three rows: it ends at 10 + 103 = 113, as does the hex row at 82 + 31. With a width
  // of 320 it is 135 wide and leaves a margin of 10.
  PreviewView = std::make_shared<Platform::View>(Rect{175, 10, w - 185, 103});
  PreviewView->Layer().CornerRadius = 5;
  PreviewView->SetAutoresizingMask(Autoresizing::FlexibleWidth);
  root->AddSubview(PreviewView);

  row(ColorPickerTexts::RgbCaption(), RgbRowY, {&RedField, &GreenField, &BlueField});
  row(ColorPickerTexts::HexCaption(), HexRowY, {&HexField});
  // The row helper gave it the width of a three-digit field; six hex characters need more, and
  // letters need another keyboard.
  HexField->SetFrame({FirstFieldX, HexRowY, HexFieldWidth, FieldHeight});
  HexField->SetKeyboardType(Platform::KeyboardType::AsciiCapable);

  BrightnessBar = std::make_shared<GradientView>(Rect{10, h - 47, w - 20, 37});
  // A placeholder until UpdateViews sets the real gradient.
  BrightnessBar->SetColors(std::make_shared<GradientView::ColorList>(GradientView::ColorList{Platform::Color::Black()}));
  BrightnessBar->SetAutoresizingMask(Autoresizing::FlexibleWidth | Autoresizing::FlexibleTopMargin);
  root->AddSubview(BrightnessBar);

  BrightnessMarker = std::make_shared<Platform::ImageView>(Platform::Image::FromBundle(ImageNames::BrightnessMarkerImage));
  // The marker keeps the size of its image; UpdateMarkers later sets its centre.
  auto markerFrame = BrightnessMarker->Frame();
  BrightnessMarker->SetFrame({10, h - 47, markerFrame.Width(), markerFrame.Height()});
  BrightnessMarker->SetAutoresizingMask(Autoresizing::FlexibleTopMargin);
  root->AddSubview(BrightnessMarker);

  // Fills the space between the preview and the bar with gaps of 10. For a height of 480 it runs
  // from 123 to 423, and the bar from 433 to 470.
  auto area = std::make_shared<Platform::View>(Rect{10, 123, w - 20, h - 180});
  // UpdateViews lowers the spectrum's alpha with the brightness, and this black showing through is
  // what darkens it.
  area->SetBackgroundColor(Platform::Color::Black());
  area->SetAutoresizingMask(Autoresizing::FlexibleWidth | Autoresizing::FlexibleHeight);
  // Keeps the crosshair from being drawn outside the area when its centre is near an edge.
  area->SetClipsToBounds(true);
  root->AddSubview(area);

  SpectrumView = std::make_shared<Platform::ImageView>(Platform::Image::FromBundle(ImageNames::SpectrumImage));
  SpectrumView->SetContentMode(Platform::ContentMode::ScaleToFill);
  SpectrumView->SetFrame(area->Bounds());
  SpectrumView->SetAutoresizingMask(Autoresizing::FlexibleWidth | Autoresizing::FlexibleHeight);
  area->AddSubview(SpectrumView);

  SpectrumMarker = std::make_shared<Platform::ImageView>(Platform::Image::FromBundle(ImageNames::CrosshairImage));
  // Added beside the spectrum image, not inside it, so the image's alpha does not fade the
  // crosshair.
  area->AddSubview(SpectrumMarker);

  // Set only after all subviews are made, so LoadView can tell a failed build and supply an empty
  // view.
  SetView(root);
  UpdateViews();
}

std::shared_ptr<Platform::Label> ColorPickerViewController::CreateLabel(const std::string& text, const Rect& frame) {
  auto label = std::make_shared<Platform::Label>(frame);
  label->SetText(text);
  label->SetFont(QuarnLibApplication::Current()->Theme->MenuFont);
  label->SetTextAlignment(Platform::TextAlignment::Right);
  label->SetBackgroundColor(Platform::Color::Clear());
  return label;
}

std::shared_ptr<TextField> ColorPickerViewController::CreateTextField(const Rect& frame) {
  auto field = std::make_shared<TextField>(frame);
  field->SetKeyboardType(Platform::KeyboardType::NumbersAndPunctuation);
  field->SetReturnKeyType(Platform::ReturnKeyType::Done);
  field->SetBackgroundColor(Platform::Color::White());
  // Nothing else here keeps the delegate, so it depends on the field for its lifetime.
  field->SetDelegate(std::make_shared<FieldDelegate>(SelfAs<ColorPickerViewController>()));
  field->SetFont(QuarnLibApplication::Current()->Theme->MenuFont);
  return field;
}

// Showing the colour --------------------------------------------------------

void ColorPickerViewController::UpdateViews() {
  // The preview stands for all the views: without it nothing has been built and there is nothing
  // to update.
  if (!PreviewView) return;
  PreviewView->SetBackgroundColor(color_);
  const auto rgb = ColorHelper::ToRgb(*color_);
  RedField->SetText(std::to_string(rgb.Value1));
  GreenField->SetText(std::to_string(rgb.Value2));
  BlueField->SetText(std::to_string(rgb.Value3));
  HexField->SetText(ColorHelper::ToHexString(*color_));
  // Kept for the touch handlers and UpdateMarkers, which work with its fractions, not with the
  // field texts.
  Hsb = ColorHelper::ToHsb(*color_);
  HueField->SetText(std::to_string(Hsb.Value1));
  SaturationField->SetText(std::to_string(Hsb.Value2));
  BrightnessField->SetText(std::to_string(Hsb.Value3));
  // Runs from the current hue and saturation at full brightness to black, matching UpdateMarkers
  // and PickBrightness, which put full brightness at the left end.
  BrightnessBar->SetColors(std::make_shared<GradientView::ColorList>(GradientView::ColorList{
      Platform::Color::FromHSBA(Hsb.Fraction1, Hsb.Fraction2, 1, 1), Platform::Color::FromRGBA(0, 0, 0, 1)}));
  SpectrumView->SetAlpha(Hsb.Fraction3);
}

void ColorPickerViewController::UpdateMarkers() {
  if (!SpectrumView) return;
  const auto area = SpectrumView->Bounds();
  // Hue runs left to right and saturation bottom to top: in an area of 300 by 300, hue 0.25 and
  // saturation 0.8 put the centre at (75, 60). The spectrum fills its parent, so its bounds serve
  // as the parent's coordinates.
  SpectrumMarker->SetCenter({Hsb.Fraction1 * area.Width(), (1 - Hsb.Fraction2) * area.Height()});
  // This marker is a child of the root view, so it needs the bar's frame, not its bounds. With the
  // bar at x = 10 and 300 wide, brightness 0.75 gives x = 10 + 75 = 85.
  const auto bar = BrightnessBar->Frame();
  BrightnessMarker->SetCenter({bar.X() + (1 - Hsb.Fraction3) * bar.Width(), bar.Y() + bar.Height() / 2});
}

void ColorPickerViewController::AfterViewWillAppear() { UpdateMarkers(); }
// Layout can change the sizes the positions are computed from, so the markers are placed again.
void ColorPickerViewController::AfterLayoutSubviews() { UpdateMarkers(); }

void ColorPickerViewController::WillAnimateRotation(Platform::DeviceOrientation toOrientation, double duration) {
  OrientationScreenController::WillAnimateRotation(toOrientation, duration);
  Guard([this] { UpdateMarkers(); });
}

// Touches --------------------------------------------------------------------

void ColorPickerViewController::PickHueSaturation(const Platform::Touch& touch) {
  const auto at = touch.LocationIn(SpectrumView.get());
  const auto size = SpectrumView->Bounds().Size;
  // The inverse of UpdateMarkers: x = 75 of 300 gives hue 0.25. Clamping lets a drag leave the
  // area and stay at its edge.
  const double hue = Clamp01(at.X / size.Width);
  const double saturation = Clamp01((size.Height - at.Y) / size.Height);
  // Brightness comes from the last shown colour, and the result is fully opaque.
  SetColor(Platform::Color::FromHSBA(hue, saturation, Hsb.Fraction3, 1));
}

void ColorPickerViewController::PickBrightness(const Platform::Touch& touch) {
  const double width = BrightnessBar->Bounds().Width();
  // Counted from the right end: a touch at x = 75 on a bar 300 wide gives 225 / 300 = 0.75.
  const double brightness = Clamp01((width - touch.LocationIn(BrightnessBar.get()).X) / width);
  SetColor(Platform::Color::FromHSBA(Hsb.Fraction1, Hsb.Fraction2, brightness, 1));
}

void ColorPickerViewController::TouchesBegan(const Platform::TouchSet& touches, const Platform::Event&) {
  if (touches.empty() || !SpectrumView) return;
  Guard([&] {
    const auto at = touches.front()->LocationIn(View().get());
    // While a field is being edited, a touch outside it only ends the editing; it picks no colour,
    // even on the spectrum.
    if (EditingField) {
      if (!EditingField->Frame().Contains(at)) EditingField->ResignFirstResponder();
      return;
    }
    // The touch is in root coordinates. The spectrum's own frame is relative to its parent, so the
    // parent's frame is the one to test.
    if (SpectrumView->Superview()->Frame().Contains(at)) {
      // The marker also records which control the drag belongs to, so later moves need no hit
      // test.
      DraggedMarker = SpectrumMarker;
      PickHueSaturation(*touches.front());
      UpdateMarkers();
    } else if (BrightnessBar->Frame().Contains(at)) {
      DraggedMarker = BrightnessMarker;
      PickBrightness(*touches.front());
      UpdateMarkers();
    }
  });
}

// Callers make sure a drag is under way; a marker other than the crosshair then means the
// brightness bar.
void ColorPickerViewController::DragTo(const Platform::Touch& touch) {
  if (DraggedMarker == SpectrumMarker) {
    PickHueSaturation(touch);
  } else {
    PickBrightness(touch);
  }
  UpdateMarkers();
}

void ColorPickerViewController::TouchesMoved(const Platform::TouchSet& touches, const Platform::Event&) {
  if (touches.empty() || !DraggedMarker) return;
  Guard([&] { DragTo(*touches.front()); });
}

void ColorPickerViewController::TouchesEnded(const Platform::TouchSet& touches, const Platform::Event&) {
  if (touches.empty() || !DraggedMarker) return;
  Guard([&] { DragTo(*touches.front()); });
  // Outside Guard's step, so the drag ends even if the last position could not be applied.
  DraggedMarker.reset();
}

void ColorPickerViewController::TouchesCancelled(const Platform::TouchSet&, const Platform::Event&) {
  // The colour picked so far stays; a cancelled touch does not bring back the earlier one.
  DraggedMarker.reset();
}

// Text entry -----------------------------------------------------------------

void ColorPickerViewController::FieldDidBeginEditing(TextField& field) {
  // The delegate call gives only a reference, but TouchesBegan needs an owning pointer later. The
  // static cast is sound because the object is known to be a TextField.
  EditingField = std::static_pointer_cast<TextField>(field.SelfAs<Platform::View>());
}

bool ColorPickerViewController::FieldShouldChange(TextField& field, Platform::TextRange range,
                                                  const std::string& replacement) {
  // Starts as false, so an exception inside the step refuses the change.
  bool accepted = false;
  Guard([&] {
    // The whole text as it would be after the change is judged, not just the inserted part.
    const auto text = Platform::Utf8::Replace(field.Text(), range, replacement);
    const auto length = Platform::Utf8::Length(text);
    if (&field == HexField.get()) {
      accepted = length <= HexLength && IsHexText(text, false);
      return;
    }
    if (length > NumberLength) return;
    const double limit = (&field == HueField.get())                                         ? HueLimit
                         : (&field == SaturationField.get() || &field == BrightnessField.get()) ? PercentLimit
                                                                                                : ChannelLimit;
    // Text that reads as no whole number is let through, so that a field can be emptied;
    // ReadComponent judges it when editing ends. For hue, 360 is accepted and 361 refused; for
    // red, 255 and 256.
    const auto number = NumberText::ReadWhole(text);
    accepted = !number || static_cast<double>(*number) <= limit;
  });
  return accepted;
}

void ColorPickerViewController::FieldDidEndEditing(TextField& field) {
  // Cleared first, so touches pick colours again even if the text turns out to be unusable.
  EditingField.reset();
  Guard([&] {
    if (field.Text().empty()) {
      // Setting the unchanged colour rewrites the fields, which replaces an empty text with the
      // current value; an incomplete hex text is undone the same way below.
      SetColor(color_);
    } else if (&field == HexField.get()) {
      if (IsHexText(field.Text(), true)) {
        SetColor(ColorHelper::FromHexString(field.Text()));
        UpdateMarkers();
      } else {
        SetColor(color_);
      }
    } else {
      ApplyNumbers(field);
    }
  });
}

// Reads only the group that was edited, since the other group still shows the old colour. All
// three fields are read before SetColor, so one bad text changes nothing. A red of 51 becomes 51 /
// 255 = 0.2, a hue of 90 becomes 90 / 360 = 0.25.
void ColorPickerViewController::ApplyNumbers(TextField& field) {
  if (&field == RedField.get() || &field == GreenField.get() || &field == BlueField.get()) {
    const double red = ReadComponent(*RedField, ChannelLimit);
    const double green = ReadComponent(*GreenField, ChannelLimit);
    const double blue = ReadComponent(*BlueField, ChannelLimit);
    SetColor(Platform::Color::FromRGBA(red / ChannelLimit, green / ChannelLimit, blue / ChannelLimit, 1));
  } else {
    const double hue = ReadComponent(*HueField, HueLimit);
    const double saturation = ReadComponent(*SaturationField, PercentLimit);
    const double brightness = ReadComponent(*BrightnessField, PercentLimit);
    SetColor(Platform::Color::FromHSBA(hue / HueLimit, saturation / PercentLimit, brightness / PercentLimit, 1));
  }
  UpdateMarkers();
}

bool ColorPickerViewController::FieldShouldReturn(TextField& field) {
  Guard([&] { field.ResignFirstResponder(); });
  // Return has been dealt with by ending the editing, so the field is told to do nothing more.
  return false;
}

// While typing, a shorter text may pass; when editing ends, exactly six characters are required,
// which also rules out an empty text.
bool ColorPickerViewController::IsHexText(const std::string& text, bool sixRequired) {
  if (sixRequired && Platform::Utf8::Length(text) != HexLength) return false;
  // A cleared field may be typed into; otherwise the colour reader's own rule.
  return text.empty() || ColorHelper::IsHexNumber(text);
}

// Buttons --------------------------------------------------------------------

void ColorPickerViewController::DoneClicked() {
  // Neither button closes the screen itself; that is left to the callback. Without a callback
  // nothing happens, and an exception from it is shown as an alert.
  Guard([this] {
    if (DoneCallback) DoneCallback(*this);
  });
}

void ColorPickerViewController::CancelClicked() {
  Guard([this] {
    if (CancelCallback) CancelCallback(*this);
  });
}

}  // namespace QuarnLib::ColorPicker

// The screen on which the user picks one colour: by touching a hue and
// saturation spectrum or a brightness bar, or by typing hue, saturation and
// brightness, red, green and blue, or six hex digits. Every way sets the one
// colour, Color, and every view then shows it. The screen saves nothing and
// never closes itself: Save and Cancel hand it to the opener's callbacks,
// which read Color and close it. It must be shown inside a navigation
// controller, whose bar carries the title and both buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "colours/ColorComponents.h"
#include "platform/TextRange.h"
#include "platform/graphics/Color.h"
#include "shell/screens/OrientationScreenController.h"

namespace Platform {
class ImageView;
class Label;
class TextField;
class Touch;
class TypeRegistry;
}  // namespace Platform

namespace QuarnLib::ColorPicker {

class GradientView;

class ColorPickerViewController : public OrientationScreenController {
 public:
  static constexpr const char* TypeName = "QuarnLib_ColorPicker_ColorPickerViewController";
  using Callback = std::function<void(ColorPickerViewController& picker)>;

  // Registers the screen under TypeName with the argument factory the
  // form's colour rows call: it takes their ColorPickRequest and hands the
  // picked colour to the request's closures. Also names the gradient view,
  // without a constructor.
  static void Register(Platform::TypeRegistry& registry);

  ColorPickerViewController(Platform::ColorPtr color, std::string title, Callback done, Callback cancel);

  const Platform::ColorPtr& Color() const { return color_; }
  // Stores the colour and refreshes every view but the markers; a failure
  // is shown, never thrown.
  void SetColor(Platform::ColorPtr color);

  Callback DoneCallback;
  Callback CancelCallback;

  // The views, none until the view is loaded.
  std::shared_ptr<Platform::View> PreviewView;
  std::shared_ptr<Platform::ImageView> SpectrumView;
  std::shared_ptr<GradientView> BrightnessBar;
  std::shared_ptr<Platform::ImageView> BrightnessMarker;
  std::shared_ptr<Platform::ImageView> SpectrumMarker;
  std::shared_ptr<Platform::TextField> HueField, SaturationField, BrightnessField;
  std::shared_ptr<Platform::TextField> RedField, GreenField, BlueField;
  std::shared_ptr<Platform::TextField> HexField;
  // The field being edited, and the marker being dragged.
  std::shared_ptr<Platform::TextField> EditingField;
  std::shared_ptr<Platform::ImageView> DraggedMarker;
  // ToHsb of Color, as the last refresh read it.
  ColorComponents Hsb;

  // Platform entry points.
  void LoadView() override;
  void WillAnimateRotation(Platform::DeviceOrientation toOrientation, double duration) override;
  void TouchesBegan(const Platform::TouchSet& touches, const Platform::Event& event) override;
  void TouchesMoved(const Platform::TouchSet& touches, const Platform::Event& event) override;
  void TouchesEnded(const Platform::TouchSet& touches, const Platform::Event& event) override;
  // A sequence the system cancels ends the drag without picking, so later
  // touches do not drag a marker the user let go.
  void TouchesCancelled(const Platform::TouchSet& touches, const Platform::Event& event) override;

  // The text fields' delegate calls.
  void FieldDidBeginEditing(Platform::TextField& field);
  bool FieldShouldChange(Platform::TextField& field, Platform::TextRange range, const std::string& replacement);
  void FieldDidEndEditing(Platform::TextField& field);
  bool FieldShouldReturn(Platform::TextField& field);

  // Hex digits of either case with white space around, no sign and no
  // prefix; the empty text passes unless six characters are required.
  static bool IsHexText(const std::string& text, bool sixRequired);

  void DoneClicked();
  void CancelClicked();
  // Puts both markers where Color places them in the current sizes.
  void UpdateMarkers();

  // The markers follow every appearance and every new size (a popup's
  // panel, a rotation) of the screen.
  void AfterViewWillAppear() override;
  void AfterLayoutSubviews() override;

 private:
  void CreateViews();
  void UpdateViews();
  void PickHueSaturation(const Platform::Touch& touch);
  void PickBrightness(const Platform::Touch& touch);
  // The drag step of a move or an end.
  void DragTo(const Platform::Touch& touch);
  void ApplyNumbers(Platform::TextField& field);
  std::shared_ptr<Platform::Label> CreateLabel(const std::string& text, const Platform::Rect& frame);
  std::shared_ptr<Platform::TextField> CreateTextField(const Platform::Rect& frame);
  // Runs a platform call and shows its failure; false when it failed.
  bool Guard(const std::function<void()>& step);

  Platform::ColorPtr color_;
};

}  // namespace QuarnLib::ColorPicker

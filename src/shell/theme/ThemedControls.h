// Small controls that carry the application's look, so screens and grid
// cells do not style each control by hand: an image button and an image view
// that load their icon by name and tint it with the application's icon
// colour, a toolbar button built from an icon that runs a handler with
// itself, and three labels styled from the theme when they are made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/BarButtonItem.h"
#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/Value.h"
#include "shell/theme/ShellImages.h"

namespace Platform {
class TapGestureRecognizer;
}

namespace QuarnLib {

// The themed icon of that name: the bundle image
// <variant><separator><name><suffix>, else the variant's default icon, tinted
// with the application's icon colour; null when neither exists.
Platform::ImagePtr ThemedIcon(std::string_view name, std::string_view variant = ShellImages::IconVariant);

class ImageButton : public Platform::Button {
 public:
  static constexpr const char* TypeName = "ImageButton";

  explicit ImageButton(const Platform::Rect& frame);
  ImageButton(int tag, const Platform::Rect& frame);

  // The button's image for the normal state: the themed icon.
  void SetImage(std::string_view name, std::string_view variant);
  using Platform::Button::SetImage;

  // Free for the button's user.
  std::shared_ptr<Platform::Object> Data;
};

class ImageView : public Platform::ImageView {
 public:
  static constexpr const char* TypeName = "ImageView";
  using TapAction = std::function<void(ImageView& view)>;

  explicit ImageView(const Platform::Rect& frame);
  ImageView(int tag, const Platform::Rect& frame);
  ImageView(int tag, TapAction tapHandler, const Platform::Rect& frame);

  // The themed icon; with a tap handler the view also takes taps (one tap
  // recogniser, however often the image is set).
  void SetImage(std::string_view name, std::string_view variant);
  using Platform::ImageView::SetImage;

  const TapAction& TapHandler() const { return tapHandler_; }
  void SetTapHandler(TapAction handler) { tapHandler_ = std::move(handler); }
  // The grid adapters keep a row index here.
  Platform::Value Data;

 protected:
  void ReleaseReferences() override;

 private:
  TapAction tapHandler_;
  std::shared_ptr<Platform::TapGestureRecognizer> recognizer_;
};

class ToolbarButton : public Platform::BarButtonItem {
 public:
  static constexpr const char* TypeName = "ToolbarButton";
  using Handler = std::function<void(ToolbarButton& button)>;

  // A bar item around an inner button that shows the icon tinted with the
  // theme's bar tint colour; a touch runs the handler with this item (a
  // failure is shown). The item's tag is the inner button's tag.
  static std::shared_ptr<ToolbarButton> WithTag(std::string_view iconName, Handler handler, int tag);
  // The same with the command code as tag, Code set, and the command's
  // label.
  static std::shared_ptr<ToolbarButton> WithCode(std::string_view iconName, Handler handler, int32_t code);
  // A button that shows a title instead of an icon (in the theme's text
  // font and bar tint colour), sized to the title.
  static std::shared_ptr<ToolbarButton> WithTitle(const std::string& title, Handler handler, int tag);

  // The icon button's name in words (the driver shows it, never the icon).
  void SetLabel(const std::string& label);
  int32_t Code() const { return code_; }
  void SetCode(int32_t code) { code_ = code; }
  const std::shared_ptr<Platform::Button>& InnerButton() const { return inner_; }

 private:
  void Build(std::string_view iconName, Handler handler, int tag);

  std::shared_ptr<Platform::Button> inner_;
  int32_t code_ = 0;
};

// Tile titles: the title font and colour, shrinking to fit down to 10 points.
class MetroLabel : public Platform::Label {
 public:
  static constexpr const char* TypeName = "MetroLabel";
  explicit MetroLabel(const Platform::Rect& frame);
  MetroLabel(int tag, const Platform::Rect& frame);
};

// Grid header cells: the header font and colour on a clear background.
class RowHeaderLabel : public Platform::Label {
 public:
  static constexpr const char* TypeName = "RowHeaderLabel";
  explicit RowHeaderLabel(const Platform::Rect& frame);
  RowHeaderLabel(int tag, const Platform::Rect& frame);
};

// Grid row cells: the row font and colour.
class RowLabel : public Platform::Label {
 public:
  static constexpr const char* TypeName = "RowLabel";
  explicit RowLabel(const Platform::Rect& frame);
  RowLabel(int tag, const Platform::Rect& frame);
};

}  // namespace QuarnLib

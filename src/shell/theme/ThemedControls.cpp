/*
 * Builds the image buttons, image views, toolbar buttons and labels that take their look from the
 * application. Themed icons are tinted with its secondary colour, toolbar icons with the theme's
 * bar tint. Colours and fonts are read when a control is built or its image is set, so existing
 * controls do not follow a later theme load by themselves. Handlers of image views and toolbar
 * buttons run inside a catch that shows a failure as an alert.
 */
#include "shell/theme/ThemedControls.h"

#include "colours/ColorHelper.h"
#include "platform/GestureRecognizer.h"
#include "platform/graphics/Image.h"
#include "shell/theme/AlertHelper.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/nodes/CommandTexts.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

using ColorPicker::ColorHelper;

namespace {

// Null without an application and also while it has no theme, so callers test the result before
// styling.
std::shared_ptr<Theme> CurrentTheme() {
  auto application = QuarnLibApplication::Current();
  return application ? application->Theme : nullptr;
}

// The icon source colour, read anew on every call; none before the
// settings are loaded.
Platform::ColorPtr IconSourceColor() {
  auto application = QuarnLibApplication::Current();
  if (!application || !application->Settings) return nullptr;
  return application->SecondaryColor();
}

}  // namespace

// Null when the bundle holds neither the named image nor the variant's default. The colour may be
// null too, before the settings are loaded, and is then passed on as it is.
Platform::ImagePtr ThemedIcon(std::string_view name, std::string_view variant) {
  Platform::ColorPtr color = IconSourceColor();
  auto image = Platform::Image::FromBundle(ShellImages::ThemedIconBundleName(name, variant));
  if (!image) image = Platform::Image::FromBundle(ShellImages::DefaultIconBundleName(variant));
  return image ? ColorHelper::TintImage(image, color) : nullptr;
}

ImageButton::ImageButton(const Platform::Rect& frame) : Platform::Button(Platform::ButtonType::Custom) {
  SetFrame(frame);
}

ImageButton::ImageButton(int tag, const Platform::Rect& frame) : ImageButton(frame) { SetTag(tag); }

void ImageButton::SetImage(std::string_view name, std::string_view variant) {
  Platform::Button::SetImage(ThemedIcon(name, variant), Platform::ControlState::Normal);
}

ImageView::ImageView(const Platform::Rect& frame) : Platform::ImageView(frame) {}
ImageView::ImageView(int tag, const Platform::Rect& frame) : ImageView(frame) { SetTag(tag); }
// The handler is only stored here; taps are recognised from the first SetImage on.
ImageView::ImageView(int tag, TapAction tapHandler, const Platform::Rect& frame) : ImageView(tag, frame) {
  tapHandler_ = std::move(tapHandler);
}

void ImageView::SetImage(std::string_view name, std::string_view variant) {
  Platform::ImageView::SetImage(ThemedIcon(name, variant));
  // Later calls change just the image. A second recognizer would run the handler twice for one
  // tap.
  if (!tapHandler_ || recognizer_) return;
  SetUserInteractionEnabled(true);
  // The view owns the recognizer, so a strong reference in its closure would form a cycle and keep
  // both alive.
  std::weak_ptr<ImageView> weak = SelfAs<ImageView>();
  recognizer_ = std::make_shared<Platform::TapGestureRecognizer>([weak](Platform::GestureRecognizer&) {
    auto self = weak.lock();
    if (!self || !self->tapHandler_) return;
    try {
      // Runs a copy, because the handler may lead to ReleaseReferences, which clears tapHandler_
      // while the call is still under way.
      TapAction handler = self->tapHandler_;
      handler(*self);
    } catch (...) {
      AlertHelper::ShowException(std::current_exception());
    }
  });
  AddGestureRecognizer(recognizer_);
}

// The recognizer stays attached, but its closure finds no handler and returns, so later taps do
// nothing.
void ImageView::ReleaseReferences() {
  tapHandler_ = nullptr;
  Platform::ImageView::ReleaseReferences();
}

// Build calls shared_from_this, which needs an owning shared_ptr, so it runs after make_shared and
// not in a constructor.
std::shared_ptr<ToolbarButton> ToolbarButton::WithTag(std::string_view iconName, Handler handler, int tag) {
  auto button = std::make_shared<ToolbarButton>();
  button->Build(iconName, std::move(handler), tag);
  return button;
}

// The code serves as the tag as well. Its command entry supplies the accessibility label; a code
// without an entry leaves the label unset.
std::shared_ptr<ToolbarButton> ToolbarButton::WithCode(std::string_view iconName, Handler handler, int32_t code) {
  auto button = WithTag(iconName, std::move(handler), code);
  button->code_ = code;
  for (const CommandEntry& entry : CommandEntries)
    if (entry.Code == code) button->SetLabel(std::string(entry.Label));
  return button;
}

std::shared_ptr<ToolbarButton> ToolbarButton::WithTitle(const std::string& title, Handler handler, int tag) {
  auto button = WithTag("", std::move(handler), tag);
  auto& inner = *button->inner_;
  inner.SetTitle(title);
  if (auto theme = CurrentTheme()) {
    inner.SetTitleFont(theme->TextFont);
    inner.SetTitleColor(theme->BarTintColor);
  }
  // Measured after the theme's font is set, so the frame fits the text as drawn. It replaces the
  // frame that Build took from the image size.
  inner.SetFrame({{0, 0}, UIHelper::GetTextSize(title, inner.TitleFont())});
  return button;
}

void ToolbarButton::SetLabel(const std::string& label) { inner_->SetAccessibilityLabel(label); }

void ToolbarButton::Build(std::string_view iconName, Handler handler, int tag) {
  auto theme = CurrentTheme();
  Platform::ImagePtr image = ColorHelper::TintedImageA(iconName, theme ? theme->BarTintColor : nullptr);
  // Without an image the button gets an empty frame, and WithTitle then sets one from its text.
  Platform::Size size = image ? image->GetSize() : Platform::Size{};
  inner_ = Platform::Button::Create(Platform::ButtonType::Custom);
  inner_->SetTag(tag);
  inner_->SetFrame({0, 0, size.Width, size.Height});
  inner_->SetImage(image, Platform::ControlState::Normal);
  // This object owns inner_, which keeps the closure, so the closure must hold it weakly or
  // neither would be freed.
  std::weak_ptr<ToolbarButton> weak = std::static_pointer_cast<ToolbarButton>(shared_from_this());
  inner_->AddTarget(
      [weak, handler = std::move(handler)] {
        auto self = weak.lock();
        if (!self || !handler) return;
        try {
          handler(*self);
        } catch (...) {
          AlertHelper::ShowException(std::current_exception());
        }
      },
      Platform::ControlEvent::TouchUpInside);
  SetCustomView(inner_);
  SetTag(inner_->Tag());
}

namespace {

// Shared by the label constructors. The alignment is set in any case, the style only when a theme
// exists; a label made earlier keeps the platform's font and colour.
template <class Style>
void StyleFromTheme(Platform::Label& label, Style style) {
  label.SetTextAlignment(Platform::TextAlignment::Left);
  if (auto theme = CurrentTheme()) style(*theme);
}

}  // namespace

MetroLabel::MetroLabel(const Platform::Rect& frame) : Platform::Label(frame) {
  StyleFromTheme(*this, [this](const Theme& theme) {
    SetFont(theme.TitleFont);
    SetTextColor(theme.TitleTextColor);
  });
  // A title too wide for the label shrinks from the theme's title font, but not below 10 points.
  SetAdjustsFontSizeToFitWidth(true);
  SetMinimumFontSize(10);
}
MetroLabel::MetroLabel(int tag, const Platform::Rect& frame) : MetroLabel(frame) { SetTag(tag); }

RowHeaderLabel::RowHeaderLabel(const Platform::Rect& frame) : Platform::Label(frame) {
  StyleFromTheme(*this, [this](const Theme& theme) {
    SetFont(theme.HeaderFont);
    SetTextColor(theme.HeaderTextColor);
  });
  // Set outside the style callback, so the background is clear even without a theme.
  SetBackgroundColor(Platform::Color::Clear());
}
RowHeaderLabel::RowHeaderLabel(int tag, const Platform::Rect& frame) : RowHeaderLabel(frame) { SetTag(tag); }

RowLabel::RowLabel(const Platform::Rect& frame) : Platform::Label(frame) {
  StyleFromTheme(*this, [this](const Theme& theme) {
    SetFont(theme.RowFont);
    SetTextColor(theme.RowTextColor);
  });
}
RowLabel::RowLabel(int tag, const Platform::Rect& frame) : RowLabel(frame) { SetTag(tag); }

}  // namespace QuarnLib

// A bar button item: a system item (done, cancel, save, flexible or fixed
// space), a titled item with a handler, or a custom view. Tapping a system
// or titled item runs its handler; a tap on a custom view goes to the view.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Object.h"
#include "platform/UiConstants.h"
#include "platform/graphics/Font.h"

namespace Platform {

class Color;
using ColorPtr = std::shared_ptr<const Color>;
class Image;
using ImagePtr = std::shared_ptr<const Image>;
class View;

// Title text attributes of bar items (recorded).
struct TextAttributes {
  std::optional<Platform::Font> Font;
  ColorPtr TextColor;
  ColorPtr ShadowColor;
};

class BarButtonItem : public Object {
 public:
  using Handler = std::function<void()>;
  enum class Kind { Empty, System, Titled, Custom };

  // The platform's empty item (subclasses give it a custom view).
  BarButtonItem() = default;
  static std::shared_ptr<BarButtonItem> System(BarButtonSystemItem item, Handler handler = {});
  static std::shared_ptr<BarButtonItem> Titled(std::string title, Handler handler);
  static std::shared_ptr<BarButtonItem> WithCustomView(std::shared_ptr<Platform::View> view);

  Kind GetKind() const;
  std::optional<BarButtonSystemItem> SystemItem() const { return system_; }
  bool IsSpace() const;
  // "Done", "Cancel", "Save" for system items, else the title.
  std::string DisplayTitle() const;

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // The width of a fixed space (or a forced item width); 0 for none.
  double Width() const { return width_; }
  void SetWidth(double width) { width_ = width; }
  const std::shared_ptr<Platform::View>& CustomView() const { return customView_; }
  void SetCustomView(std::shared_ptr<Platform::View> view) { customView_ = std::move(view); }
  const Handler& GetHandler() const { return handler_; }
  void SetHandler(Handler handler) { handler_ = std::move(handler); }

  void SetTitleTextAttributes(TextAttributes attributes, ControlState state) { attributes_[state] = std::move(attributes); }
  const TextAttributes* TitleTextAttributes(ControlState state) const;
  // None removes the background image of that state.
  void SetBackgroundImage(ImagePtr image, ControlState state);
  ImagePtr BackgroundImage(ControlState state) const;

  // The view that displays the item: the custom view or the button the bar
  // made, only while the item is shown in a laid-out bar; else none.
  std::shared_ptr<Platform::View> View() const { return display_.lock(); }

  // A user tap on a system or titled item: runs the handler when enabled.
  void Tap();

  // Platform internals: set by the bars.
  void SetDisplayView(const std::shared_ptr<Platform::View>& view) { display_ = view; }

 private:
  std::optional<BarButtonSystemItem> system_;
  int tag_ = 0;
  std::string title_;
  bool enabled_ = true;
  double width_ = 0;
  std::shared_ptr<Platform::View> customView_;
  Handler handler_;
  std::map<ControlState, TextAttributes> attributes_;
  std::map<ControlState, ImagePtr> backgrounds_;
  std::weak_ptr<Platform::View> display_;
};

}  // namespace Platform

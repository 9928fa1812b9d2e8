// The navigation bar of a navigation controller: the top controller's
// title, its left item (or the automatic Back item when the stack holds more
// than one controller and the top has no left item) and its right item.
#pragma once

#include <memory>
#include <optional>

#include "platform/BarAppearance.h"
#include "platform/BarButtonItem.h"
#include "platform/BarItemViews.h"
#include "platform/View.h"

namespace Platform {

class Label;
class NavigationController;
class NavigationItem;

class NavigationBar : public View {
 public:
  explicit NavigationBar(const Rect& frame);

  // The item the bar shows (the top controller's).
  std::shared_ptr<NavigationItem> TopItem() const;
  // The automatic Back item while it is shown, else none.
  std::shared_ptr<BarButtonItem> BackItem() const;
  // The left item shown: the top item's left item, else the Back item.
  std::shared_ptr<BarButtonItem> ShownLeftItem() const;
  std::shared_ptr<BarButtonItem> ShownRightItem() const;

  // Styling (recorded).
  bool Translucent() const { return translucent_; }
  void SetTranslucent(bool translucent) { translucent_ = translucent; }
  const ColorPtr& BarTintColor() const { return barTint_; }
  void SetBarTintColor(ColorPtr color) { barTint_ = std::move(color); }
  Platform::BarStyle BarStyle() const { return barStyle_; }
  void SetBarStyle(Platform::BarStyle style) { barStyle_ = style; }
  const ImagePtr& BackgroundImage() const { return background_; }
  void SetBackgroundImage(ImagePtr image) { background_ = std::move(image); }
  const ImagePtr& ShadowImage() const { return shadow_; }
  void SetShadowImage(ImagePtr image) { shadow_ = std::move(image); }
  const TextAttributes& TitleTextAttributes() const { return titleAttributes_; }
  void SetTitleTextAttributes(TextAttributes attributes) { titleAttributes_ = std::move(attributes); }
  const std::optional<BarAppearance>& StandardAppearance() const { return standard_; }
  void SetStandardAppearance(BarAppearance appearance) { standard_ = std::move(appearance); }
  const std::optional<BarAppearance>& ScrollEdgeAppearance() const { return scrollEdge_; }
  void SetScrollEdgeAppearance(BarAppearance appearance) { scrollEdge_ = std::move(appearance); }
  const std::optional<BarAppearance>& CompactAppearance() const { return compact_; }
  void SetCompactAppearance(BarAppearance appearance) { compact_ = std::move(appearance); }
  UserInterfaceStyle OverrideUserInterfaceStyle() const { return interfaceStyle_; }
  void SetOverrideUserInterfaceStyle(UserInterfaceStyle style) { interfaceStyle_ = style; }

  void LayoutSubviews() override;

  // Platform internals.
  void SetController(const std::shared_ptr<NavigationController>& controller) { controller_ = controller; }

 private:
  std::weak_ptr<NavigationController> controller_;
  std::shared_ptr<BarButtonItem> back_;
  std::shared_ptr<Label> title_;
  BarItemViews views_;
  bool translucent_ = true;
  ColorPtr barTint_;
  Platform::BarStyle barStyle_ = Platform::BarStyle::Default;
  ImagePtr background_;
  ImagePtr shadow_;
  TextAttributes titleAttributes_;
  std::optional<BarAppearance> standard_;
  std::optional<BarAppearance> scrollEdge_;
  std::optional<BarAppearance> compact_;
  UserInterfaceStyle interfaceStyle_ = UserInterfaceStyle::Unspecified;
};

}  // namespace Platform

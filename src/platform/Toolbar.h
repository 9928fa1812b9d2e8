// A toolbar: a row of bar button items. Fixed spaces take their width,
// custom views their frame width, buttons the measured title + 20 (44 at
// least); flexible spaces share what is left equally; items are centred
// vertically. Without flexible spaces the items start at the left.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/BarAppearance.h"
#include "platform/BarItemViews.h"
#include "platform/View.h"

namespace Platform {

class BarButtonItem;
class Image;
using ImagePtr = std::shared_ptr<const Image>;

class Toolbar : public View {
 public:
  Toolbar();
  explicit Toolbar(const Rect& frame);

  const std::vector<std::shared_ptr<BarButtonItem>>& Items() const;
  void SetItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);

  // Styling (recorded).
  Platform::BarStyle BarStyle() const { return barStyle_; }
  void SetBarStyle(Platform::BarStyle style) { barStyle_ = style; }
  const ColorPtr& BarTintColor() const { return barTint_; }
  void SetBarTintColor(ColorPtr color) { barTint_ = std::move(color); }
  bool Translucent() const { return translucent_; }
  void SetTranslucent(bool translucent) { translucent_ = translucent; }
  const ImagePtr& BackgroundImage() const { return background_; }
  void SetBackgroundImage(ImagePtr image) { background_ = std::move(image); }
  const std::optional<BarAppearance>& StandardAppearance() const { return standard_; }
  void SetStandardAppearance(BarAppearance appearance) { standard_ = std::move(appearance); }
  const std::optional<BarAppearance>& ScrollEdgeAppearance() const { return scrollEdge_; }
  void SetScrollEdgeAppearance(BarAppearance appearance) { scrollEdge_ = std::move(appearance); }

  void LayoutSubviews() override;

 protected:
  void ReleaseReferences() override;

 private:
  std::vector<std::shared_ptr<BarButtonItem>> items_;
  BarItemViews views_;
  Platform::BarStyle barStyle_ = Platform::BarStyle::Default;
  ColorPtr barTint_;
  bool translucent_ = true;
  ImagePtr background_;
  std::optional<BarAppearance> standard_;
  std::optional<BarAppearance> scrollEdge_;
};

}  // namespace Platform

// A one-line picker: its items are labels side by side in a horizontally
// paging scroll view, one item per page, the neighbours visible at the
// sides. The item whose page is shown when a swipe comes to rest becomes the
// selected item and is reported to the delegate. Only the labels of the
// current page and two pages on each side exist; they are recycled.
#pragma once

#include <memory>
#include <vector>

#include "platform/ScrollView.h"
#include "platform/View.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"

namespace Platform {
class Label;
}

namespace QuarnLib {

class HorizontalPickerView;

class HorizontalPickerDataSource {
 public:
  virtual ~HorizontalPickerDataSource() = default;
  virtual int NumberOfItems(HorizontalPickerView& picker) = 0;
  virtual std::string TitleForItem(HorizontalPickerView& picker, int index) = 0;
};

class HorizontalPickerDelegate {
 public:
  virtual ~HorizontalPickerDelegate() = default;
  virtual void DidSelectItem(HorizontalPickerView& picker, int index) = 0;
};

class HorizontalPickerView : public Platform::View {
 public:
  explicit HorizontalPickerView(const Platform::Rect& frame);

  // Held weakly: null once the target is gone.
  std::shared_ptr<HorizontalPickerDataSource> DataSource() const { return dataSource_.lock(); }
  void SetDataSource(const std::shared_ptr<HorizontalPickerDataSource>& source) { dataSource_ = source; }
  std::shared_ptr<HorizontalPickerDelegate> Delegate() const { return delegate_.lock(); }
  void SetDelegate(const std::shared_ptr<HorizontalPickerDelegate>& delegate) { delegate_ = delegate; }

  const Platform::Font& Font() const { return font_; }
  // Applies to every visible and recycled label.
  void SetFont(const Platform::Font& font);
  const Platform::ColorPtr& TextColor() const { return textColor_; }
  void SetTextColor(Platform::ColorPtr color);
  const Platform::EdgeInsets& EdgeInsets() const { return edgeInsets_; }
  // A different value reframes the scroll view and reloads the items.
  void SetEdgeInsets(const Platform::EdgeInsets& insets);
  bool ShowsSelectionIndicator() const { return showsIndicator_; }
  void SetShowsSelectionIndicator(bool shows);

  int SelectedIndex() const { return selectedIndex_; }
  int ItemCount() const { return itemCount_; }
  const std::shared_ptr<Platform::ScrollView>& ScrollView() const { return scrollView_; }
  const std::vector<std::shared_ptr<Platform::Label>>& VisibleLabels() const { return visible_; }
  const std::vector<std::shared_ptr<Platform::Label>>& RecycledLabels() const { return recycled_; }
  const Platform::ImagePtr& BackgroundImage() const { return background_; }
  const Platform::ImagePtr& IndicatorImage() const { return indicator_; }
  const Platform::ImagePtr& OverlayImage() const { return overlay_; }

  void ReloadData();
  // Scrolls to the item's page; the selection changes only when a user's
  // swipe comes to rest.
  void SelectIndex(int index, bool animated);
  // The labels of the pages around the current one.
  void TileLabels();
  void UpdateSelectedIndex();

  // A touch anywhere on the picker goes to its scroll view.
  std::shared_ptr<Platform::View> HitTest(Platform::Point point, const Platform::Event* event) override;
  void DrawRect(Platform::GraphicsContext& context, const Platform::Rect& rect) override;

  // Builds the scroll view and its delegate; called once after construction.
  void Setup();

 private:
  double PageWidth() const;
  void Configure(Platform::Label& label, int index);

  std::weak_ptr<HorizontalPickerDataSource> dataSource_;
  std::weak_ptr<HorizontalPickerDelegate> delegate_;
  std::shared_ptr<Platform::ScrollView> scrollView_;
  Platform::ImagePtr background_;
  Platform::ImagePtr indicator_;
  Platform::ImagePtr overlay_;
  std::vector<std::shared_ptr<Platform::Label>> visible_;
  std::vector<std::shared_ptr<Platform::Label>> recycled_;
  Platform::Font font_ = Platform::Font::System(24);
  Platform::ColorPtr textColor_;
  Platform::EdgeInsets edgeInsets_;
  int selectedIndex_ = 0;
  int itemCount_ = 0;
  bool showsIndicator_ = false;
};

// Forwards the scroll view's callbacks to the picker (held weakly).
class PickerScrollDelegate : public Platform::ScrollViewDelegate {
 public:
  explicit PickerScrollDelegate(const std::shared_ptr<HorizontalPickerView>& picker) : picker_(picker) {}
  std::shared_ptr<HorizontalPickerView> Picker() const { return picker_.lock(); }
  void DidScroll(Platform::ScrollView& scrollView) override;
  void DidEndDecelerating(Platform::ScrollView& scrollView) override;

 private:
  std::weak_ptr<HorizontalPickerView> picker_;
};

// A picker made and set up (its scroll view needs the picker's own pointer).
std::shared_ptr<HorizontalPickerView> MakeHorizontalPicker(const Platform::Rect& frame);

}  // namespace QuarnLib

// A scroll view: the bounds origin is the content offset. Setting the
// offset in code sends did-scroll (once) and never did-end-decelerating; a
// user drag moves it in steps, each with did-scroll, clamps it, settles on
// a page when paging is on, then sends did-end-decelerating.
#pragma once

#include <memory>

#include "platform/View.h"

namespace Platform {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void DidScroll(ScrollView& scrollView) { (void)scrollView; }
  virtual void DidEndDecelerating(ScrollView& scrollView) { (void)scrollView; }
};

class ScrollView : public View {
 public:
  using View::View;

  Platform::Size ContentSize() const { return Checked(contentSize_); }
  void SetContentSize(Platform::Size size) { Store(contentSize_, size); }
  Point ContentOffset() const;
  void SetContentOffset(Point offset, bool animated = false);
  EdgeInsets ContentInset() const { return Checked(contentInset_); }
  void SetContentInset(const EdgeInsets& insets) { Store(contentInset_, insets); }
  EdgeInsets ScrollIndicatorInsets() const { return Checked(indicatorInsets_); }
  void SetScrollIndicatorInsets(const EdgeInsets& insets) { Store(indicatorInsets_, insets); }
  bool PagingEnabled() const { return Checked(paging_); }
  void SetPagingEnabled(bool enabled) { Store(paging_, enabled); }
  bool ScrollEnabled() const { return Checked(scrollEnabled_); }
  void SetScrollEnabled(bool enabled) { Store(scrollEnabled_, enabled); }
  bool ShowsHorizontalScrollIndicator() const { return showsHorizontal_; }
  void SetShowsHorizontalScrollIndicator(bool shows) { showsHorizontal_ = shows; }
  bool ShowsVerticalScrollIndicator() const { return showsVertical_; }
  void SetShowsVerticalScrollIndicator(bool shows) { showsVertical_ = shows; }
  bool Bounces() const { return bounces_; }
  void SetBounces(bool bounces) { bounces_ = bounces; }
  bool AlwaysBounceVertical() const { return alwaysBounceVertical_; }
  void SetAlwaysBounceVertical(bool bounces) { alwaysBounceVertical_ = bounces; }
  // The automatic content-inset adjustment (recorded; 2 is "never").
  int ContentInsetAdjustmentBehavior() const { return insetAdjustment_; }
  void SetContentInsetAdjustmentBehavior(int behavior) { insetAdjustment_ = behavior; }

  // Held strongly.
  const std::shared_ptr<ScrollViewDelegate>& ScrollDelegate() const { return Checked(delegate_); }
  void SetScrollDelegate(std::shared_ptr<ScrollViewDelegate> delegate) { Store(delegate_, std::move(delegate)); }

  // The offset a user drag can reach: [-inset, content - bounds + inset].
  Point ClampOffset(Point offset) const;
  // A user drag to `target` in `steps` steps (the driver's swipe and scroll).
  void UserScroll(Point target, int steps = 4);

  void LayoutSubviews() override;

 protected:
  // The delegate that hears scrolling (tables and collections: theirs).
  virtual ScrollViewDelegate* ActiveScrollDelegate() const { return delegate_.get(); }
  // True while a data source or delegate callback of this view runs; scroll
  // callbacks then wait for the layout phase.
  virtual bool InCallback() const { return false; }
  void ReleaseReferences() override;
  void NotifyDidScroll();

 private:
  Platform::Size contentSize_;
  EdgeInsets contentInset_;
  EdgeInsets indicatorInsets_;
  bool paging_ = false;
  bool scrollEnabled_ = true;
  bool showsHorizontal_ = true;
  bool showsVertical_ = true;
  bool bounces_ = true;
  bool alwaysBounceVertical_ = false;
  int insetAdjustment_ = 0;
  bool pendingDidScroll_ = false;
  std::shared_ptr<ScrollViewDelegate> delegate_;
};

}  // namespace Platform

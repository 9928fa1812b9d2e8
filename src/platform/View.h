// The view: a rectangle in its superview with subviews, hit testing, the
// responder chain, autoresizing, layout marks and disposal. Views are owned
// through std::shared_ptr (create them with std::make_shared); a superview
// holds its subviews, a subview knows its superview without owning it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Layer.h"
#include "platform/LayoutConstraint.h"
#include "platform/Responder.h"
#include "platform/UiConstants.h"

namespace Platform {

class Color;
using ColorPtr = std::shared_ptr<const Color>;
class GestureRecognizer;
class GraphicsContext;
class ViewController;
class Window;

class View : public Responder {
 public:
  View();
  explicit View(const Rect& frame);
  ~View() override;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Geometry. Setting the frame sets the bounds size, resizes the subviews
  // by their autoresizing masks and marks the view for layout.
  Rect Frame() const;
  virtual void SetFrame(const Rect& frame);
  // The origin is the content offset for scroll views.
  Rect Bounds() const;
  void SetBounds(const Rect& bounds);
  Point Center() const;
  void SetCenter(Point center);

  int Tag() const { return Checked(tag_); }
  void SetTag(int tag) { Store(tag_, tag); }
  // What the control does, in words, for a view whose look alone tells it
  // (an icon that acts); empty for most views.
  const std::string& AccessibilityLabel() const { return Checked(accessibilityLabel_); }
  void SetAccessibilityLabel(std::string label) { Store(accessibilityLabel_, std::move(label)); }
  // This view first, then its descendants depth-first in subview order.
  std::shared_ptr<View> ViewWithTag(int tag);

  // Hierarchy. Subviews are in order, the last on top.
  const std::vector<std::shared_ptr<View>>& Subviews() const { return Checked(subviews_); }
  std::shared_ptr<View> Superview() const;
  // Moves a view that already has a superview.
  void AddSubview(std::shared_ptr<View> view);
  void InsertSubview(std::shared_ptr<View> view, std::size_t index);
  // The view stays alive until the end of the turn.
  void RemoveFromSuperview();
  bool IsDescendantOf(const View& ancestor) const;
  // The window the view is in, or none.
  std::shared_ptr<Platform::Window> Window() const;

  bool Hidden() const { return Checked(hidden_); }
  void SetHidden(bool hidden);
  // True by default; false for labels and image views.
  bool UserInteractionEnabled() const { return Checked(userInteraction_); }
  void SetUserInteractionEnabled(bool enabled) { Store(userInteraction_, enabled); }
  double Alpha() const { return Checked(alpha_); }
  void SetAlpha(double alpha) { Store(alpha_, alpha); }
  const ColorPtr& BackgroundColor() const { return Checked(backgroundColor_); }
  void SetBackgroundColor(ColorPtr color) { Store(backgroundColor_, std::move(color)); }
  const ColorPtr& TintColor() const { return Checked(tintColor_); }
  void SetTintColor(ColorPtr color) { Store(tintColor_, std::move(color)); }
  bool ClipsToBounds() const { return Checked(clipsToBounds_); }
  void SetClipsToBounds(bool clips) { Store(clipsToBounds_, clips); }
  Platform::ContentMode ContentMode() const { return Checked(contentMode_); }
  void SetContentMode(Platform::ContentMode mode) { Store(contentMode_, mode); }
  // Autoresizing bits (see Autoresizing).
  int AutoresizingMask() const { return Checked(autoresizingMask_); }
  void SetAutoresizingMask(int mask) { Store(autoresizingMask_, mask); }
  bool AutoresizesSubviews() const { return Checked(autoresizesSubviews_); }
  void SetAutoresizesSubviews(bool autoresizes) { Store(autoresizesSubviews_, autoresizes); }

  // Layout: marks are answered in the layout phase of the turn, top-down.
  void SetNeedsLayout();
  bool NeedsLayout() const { return needsLayout_; }
  // Lays out this subtree now.
  void LayoutIfNeeded();
  virtual void LayoutSubviews() {}
  // Drawing: called only when a picture is taken.
  void SetNeedsDisplay();
  bool NeedsDisplay() const { return needsDisplay_; }
  virtual void DrawRect(GraphicsContext& context, const Rect& rect);

  // Hit testing. The default answers none when the view is hidden, takes no
  // touches, is disposed or the point is outside; else the first subview hit
  // (front to back), else the view itself.
  virtual std::shared_ptr<View> HitTest(Point point, const Event* event);
  virtual bool PointInside(Point point, const Event* event);
  // Touch routing: walking up from the hit view, the first view that takes
  // the tap (an enabled control, an editable input, a cell) performs it.
  virtual bool TakesUserTap() const { return false; }
  virtual void PerformUserTap(const Touch& touch) { (void)touch; }

  // Coordinate conversion between views of one tree (or windows). A null
  // view means the coordinates of the view's window (top ancestor).
  Point ConvertPointTo(Point point, const View* to) const;
  Point ConvertPointFrom(Point point, const View* from) const;
  Rect ConvertRectTo(const Rect& rect, const View* to) const;
  Rect ConvertRectFrom(const Rect& rect, const View* from) const;
  Point ConvertPointToWindow(Point point) const { return ConvertPointTo(point, nullptr); }
  Point ConvertPointFromWindow(Point point) const { return ConvertPointFrom(point, nullptr); }
  // The view's bounds in screen coordinates.
  Rect ScreenFrame() const;

  void AddGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
  void RemoveGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
  const std::vector<std::shared_ptr<GestureRecognizer>>& GestureRecognizers() const { return Checked(recognizers_); }

  Platform::Layer& Layer() {
    CheckUsable();
    return layer_;
  }
  const Platform::Layer& Layer() const { return Checked(layer_); }

  // Constraints (recorded, with the small solver of the layout phase).
  bool TranslatesAutoresizingMaskIntoConstraints() const { return Checked(translatesMask_); }
  void SetTranslatesAutoresizingMaskIntoConstraints(bool translates) { Store(translatesMask_, translates); }
  const std::vector<std::shared_ptr<LayoutConstraint>>& Constraints() const { return Checked(constraints_); }
  void AddConstraint(std::shared_ptr<LayoutConstraint> constraint);
  void RemoveConstraint(const std::shared_ptr<LayoutConstraint>& constraint);
  LayoutAnchor LeadingAnchor();
  LayoutAnchor TrailingAnchor();
  LayoutAnchor TopAnchor();
  LayoutAnchor BottomAnchor();
  LayoutAnchor WidthAnchor();
  LayoutAnchor HeightAnchor();

  // Disposal: removes the view from its superview, clears its delegates,
  // data sources and handlers, and disposes nothing else. Using a disposed
  // view throws ObjectDisposed.
  void Dispose();
  bool IsDisposed() const { return disposed_; }

  std::shared_ptr<Responder> NextResponder() const override;
  // The controller whose root view this is, or none.
  std::shared_ptr<ViewController> OwningController() const;

  // Platform internals ------------------------------------------------------
  void SetOwningController(const std::shared_ptr<ViewController>& controller);
  // Applies the active constraints whose first view is this one; true when
  // the frame changed.
  bool ApplyConstraints();
  bool HasConstraintsAsFirstView() const;
  void ClearNeedsLayout() { needsLayout_ = false; }
  template <class T>
  std::shared_ptr<T> SelfAs() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 protected:
  // Throws WrongThread off the main thread and ObjectDisposed once disposed.
  void CheckUsable() const;
  // Plain members read and written with that check.
  template <class T>
  const T& Checked(const T& field) const {
    CheckUsable();
    return field;
  }
  template <class T, class V>
  void Store(T& field, V&& value) {
    CheckUsable();
    field = std::forward<V>(value);
  }
  // Clears delegates, data sources and handlers on disposal.
  virtual void ReleaseReferences() {}
  // After the bounds size or origin changed.
  virtual void BoundsDidChange(const Rect& oldBounds);
  // After the view (or an ancestor) entered or left a window.
  virtual void DidMoveToWindow() {}

 private:
  friend class LayoutConstraint;
  void Attach(std::shared_ptr<View> view, std::size_t index);
  void Detach();
  void ResizeSubviews(Platform::Size oldSize);
  void NotifyWindowChange();
  void RegisterFirstViewConstraint(const std::shared_ptr<LayoutConstraint>& constraint);
  // The point in the coordinates of the top ancestor, and that ancestor.
  Point ToTop(Point point, const View** top) const;
  Point FromTop(Point point) const;
  const View* Top() const;
  static Point TopOrigin(const View* top);

  Rect frame_;
  Point boundsOrigin_;
  int tag_ = 0;
  std::string accessibilityLabel_;
  std::vector<std::shared_ptr<View>> subviews_;
  View* superview_ = nullptr;
  std::weak_ptr<ViewController> controller_;
  bool hidden_ = false;
  bool disposed_ = false;
  bool needsLayout_ = true;
  bool needsDisplay_ = false;
  double alpha_ = 1;
  ColorPtr backgroundColor_;
  ColorPtr tintColor_;
  bool clipsToBounds_ = false;
  Platform::ContentMode contentMode_ = Platform::ContentMode::ScaleToFill;
  int autoresizingMask_ = 0;
  bool autoresizesSubviews_ = true;
  bool translatesMask_ = true;
  Platform::Layer layer_;
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
  std::vector<std::shared_ptr<LayoutConstraint>> constraints_;
  std::vector<std::weak_ptr<LayoutConstraint>> firstViewConstraints_;

 protected:
  bool userInteraction_ = true;
};

using ViewPtr = std::shared_ptr<View>;

}  // namespace Platform

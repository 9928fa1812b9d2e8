/*
 * Keeps a tree of rectangles consistent: geometry, parent links, window membership, hit testing,
 * coordinate conversion and edge constraints. A superview owns its subviews through shared
 * pointers while superview_ is a plain back pointer, so Attach, Detach and the destructor keep
 * both sides in step. A size change stores the new rectangle, resizes the subviews by their masks
 * and then calls BoundsDidChange; ApplyConstraints feeds its result into the same SetFrame path.
 * Methods that begin with CheckUsable need the main thread and a view that is not yet disposed.
 */
#include "platform/View.h"

#include <algorithm>

#include "platform/Errors.h"
#include "platform/GestureRecognizer.h"
#include "platform/LayoutEngine.h"
#include "platform/Loop.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

namespace Platform {

View::View() : View(Rect{}) {}

View::View(const Rect& frame) : frame_(frame) { Loop::AssertMain(); }

View::~View() {
  // Subviews held elsewhere can outlive this view, so their plain back pointers are cleared before
  // they would dangle.
  for (auto& sub : subviews_) sub->superview_ = nullptr;
}

void View::CheckUsable() const {
  Loop::AssertMain();
  if (disposed_) throw ObjectDisposed("the view was disposed");
}

Rect View::Frame() const {
  CheckUsable();
  return frame_;
}

void View::SetFrame(const Rect& frame) {
  CheckUsable();
  if (frame == frame_) return;
  // Taken before frame_ changes: the old size is what the subviews' margins are measured against,
  // and what BoundsDidChange reports.
  Rect oldBounds = Bounds();
  frame_ = frame;
  SetNeedsLayout();
  if (superview_) {
    // Siblings may be pinned to this view.
    for (const auto& sibling : superview_->subviews_)
      if (sibling.get() != this && sibling->HasConstraintsAsFirstView()) {
        superview_->SetNeedsLayout();
        break;
      }
  }
  // Moving without resizing leaves the bounds as they were, so subviews and BoundsDidChange are
  // left alone.
  if (frame.Size != oldBounds.Size) {
    if (autoresizesSubviews_) ResizeSubviews(oldBounds.Size);
    BoundsDidChange(oldBounds);
  }
}

Rect View::Bounds() const {
  CheckUsable();
  return Rect{boundsOrigin_, frame_.Size};
}

void View::SetBounds(const Rect& bounds) {
  CheckUsable();
  Rect oldBounds = Bounds();
  if (bounds == oldBounds) return;
  boundsOrigin_ = bounds.Origin;
  if (bounds.Size != frame_.Size) {
    // The center is read before frame_ is overwritten, so the view grows or shrinks around it. A
    // frame at (10, 10) sized 100 x 50 has its center at (60, 35); bounds of 60 x 30 move the
    // frame to (30, 20).
    Point center = Center();
    frame_ = Rect{center.X - bounds.Size.Width / 2, center.Y - bounds.Size.Height / 2, bounds.Size.Width,
                  bounds.Size.Height};
    if (autoresizesSubviews_) ResizeSubviews(oldBounds.Size);
  }
  SetNeedsLayout();
  BoundsDidChange(oldBounds);
}

void View::BoundsDidChange(const Rect&) {}

Point View::Center() const {
  CheckUsable();
  return Point{frame_.MidX(), frame_.MidY()};
}

void View::SetCenter(Point center) {
  CheckUsable();
  SetFrame(Rect{center.X - frame_.Width() / 2, center.Y - frame_.Height() / 2, frame_.Width(), frame_.Height()});
}

namespace {
// One axis of the autoresizing rule: the flexible parts share the delta in
// proportion to their current sizes (equally when those are all zero).
void ResizeAxis(double& position, double& length, double oldSuper, double delta, bool flexLead, bool flexLength,
                bool flexTrail) {
  if (delta == 0 || !(flexLead || flexLength || flexTrail)) return;
  double lead = position;
  // The trailing margin is not stored; it is whatever the old superview length leaves over. With
  // position 10, length 80, an old superview of 100 and a delta of 50, all parts flexible, the
  // sizes are 10, 80 and 10: position becomes 15, length 120, and the trailing margin ends up at
  // 15.
  double trail = oldSuper - position - length;
  double total = (flexLead ? lead : 0) + (flexLength ? length : 0) + (flexTrail ? trail : 0);
  int count = (flexLead ? 1 : 0) + (flexLength ? 1 : 0) + (flexTrail ? 1 : 0);
  auto share = [&](bool flexible, double size) {
    if (!flexible) return 0.0;
    // The fallback also covers a negative total, which arises when a subview reaches past its
    // superview's trailing edge.
    return total > 0 ? delta * size / total : delta / count;
  };
  double leadDelta = share(flexLead, lead);
  double lengthDelta = share(flexLength, length);
  position += leadDelta;
  length += lengthDelta;
}
}  // namespace

void View::ResizeSubviews(Platform::Size oldSize) {
  double dw = frame_.Width() - oldSize.Width;
  double dh = frame_.Height() - oldSize.Height;
  // Walks a copy because SetFrame is virtual and an override may change subviews_. Each SetFrame
  // resizes that subview's own subviews in turn, so the change travels down the tree.
  for (const auto& sub : std::vector<std::shared_ptr<View>>(subviews_)) {
    int mask = sub->autoresizingMask_;
    // Views with translatesMask_ off are placed by ApplyConstraints, so the mask must not move
    // them as well.
    if (mask == Autoresizing::None || !sub->translatesMask_) continue;
    Rect f = sub->frame_;
    double x = f.X(), w = f.Width(), y = f.Y(), h = f.Height();
    ResizeAxis(x, w, oldSize.Width, dw, mask & Autoresizing::FlexibleLeftMargin, mask & Autoresizing::FlexibleWidth,
               mask & Autoresizing::FlexibleRightMargin);
    ResizeAxis(y, h, oldSize.Height, dh, mask & Autoresizing::FlexibleTopMargin, mask & Autoresizing::FlexibleHeight,
               mask & Autoresizing::FlexibleBottomMargin);
    sub->SetFrame(Rect{x, y, std::max(0.0, w), std::max(0.0, h)});
  }
}

std::shared_ptr<View> View::ViewWithTag(int tag) {
  CheckUsable();
  // Tags start at 0, so searching for 0 from an untagged view returns that view itself.
  if (tag_ == tag) return SelfAs<View>();
  for (const auto& sub : subviews_)
    if (auto found = sub->ViewWithTag(tag)) return found;
  return nullptr;
}

std::shared_ptr<View> View::Superview() const {
  CheckUsable();
  return superview_ ? superview_->SelfAs<View>() : nullptr;
}

bool View::IsDescendantOf(const View& ancestor) const {
  // Starts at this view, so a view counts as its own descendant; Attach relies on that to refuse
  // adding a view to itself.
  for (const View* v = this; v; v = v->superview_)
    if (v == &ancestor) return true;
  return false;
}

void View::AddSubview(std::shared_ptr<View> view) {
  CheckUsable();
  if (!view) throw ArgumentError("AddSubview needs a view");
  Attach(std::move(view), subviews_.size());
}

void View::InsertSubview(std::shared_ptr<View> view, std::size_t index) {
  CheckUsable();
  if (!view) throw ArgumentError("InsertSubview needs a view");
  Attach(std::move(view), index);
}

void View::Attach(std::shared_ptr<View> view, std::size_t index) {
  view->CheckUsable();
  // Without this test the parent links could form a loop, and walks such as Top would not end.
  if (IsDescendantOf(*view)) throw ArgumentError("a view cannot become a subview of itself or its descendant");
  if (view->superview_ == this) {
    // Already here: just move it to its new place.
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    subviews_.erase(it);
    // The index is clamped after the erase, when the list is one shorter. Adding A again to A, B,
    // C passes 3, which becomes 2 and gives B, C, A.
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())), view);
    SetNeedsLayout();
    return;
  }
  auto keep = view;  // alive while it moves between superviews
  if (view->superview_) view->Detach();
  subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())), view);
  view->superview_ = this;
  view->SetNeedsLayout();
  SetNeedsLayout();
  ViewController::ViewTreeEntered(*view);
  // ViewTreeEntered may leave the view disposed or under another superview. Going on would then
  // throw from Window or announce a place the view no longer has.
  if (view->IsDisposed() || view->superview_ != this) return;
  if (auto window = view->Window()) {
    view->NotifyWindowChange();
    window->SubtreeDidEnter(*view);
  }
}

void View::RemoveFromSuperview() {
  CheckUsable();
  if (!superview_) return;
  // The superview may hold the last reference, so the loop takes one before Detach erases it.
  Loop::Main().DeferRelease(shared_from_this());
  Detach();
}

void View::Detach() {
  // Keeps this view alive through the rest of the method, after the superview's reference is
  // erased.
  auto self = shared_from_this();
  // The controllers and the window are told while the parent link still stands, so they can still
  // walk up from this view.
  ViewController::ViewTreeWillLeave(*this);
  auto window = Window();
  if (window) window->SubtreeWillLeave(*this);
  // Read only after those calls, since they may already have detached the view; then nothing is
  // left to do.
  View* old = superview_;
  if (!old) return;
  auto it = std::find_if(old->subviews_.begin(), old->subviews_.end(), [this](const auto& v) { return v.get() == this; });
  if (it != old->subviews_.end()) old->subviews_.erase(it);
  superview_ = nullptr;
  old->SetNeedsLayout();
  // Comes after the link is cut, so DidMoveToWindow overrides that ask for Window() get none.
  if (window) NotifyWindowChange();
}

void View::NotifyWindowChange() {
  DidMoveToWindow();
  // A copy, because DidMoveToWindow overrides may add or remove subviews while the walk goes on.
  for (const auto& sub : std::vector<std::shared_ptr<View>>(subviews_)) sub->NotifyWindowChange();
}

const View* View::Top() const {
  const View* v = this;
  while (v->superview_) v = v->superview_;
  return v;
}

std::shared_ptr<Platform::Window> View::Window() const {
  CheckUsable();
  const View* top = Top();
  // A view is in a window exactly when its top ancestor is one; a window without a superview
  // therefore answers itself.
  auto* window = dynamic_cast<const Platform::Window*>(top);
  if (!window) return nullptr;
  return std::static_pointer_cast<Platform::Window>(const_cast<Platform::Window*>(window)->shared_from_this());
}

void View::SetHidden(bool hidden) {
  CheckUsable();
  if (hidden_ == hidden) return;
  hidden_ = hidden;
  if (superview_) superview_->SetNeedsLayout();
}

void View::SetNeedsLayout() {
  // Checks the thread only, so marking a disposed view does not throw. The mark stays on this view
  // and is not passed to ancestors.
  Loop::AssertMain();
  needsLayout_ = true;
}

void View::LayoutIfNeeded() {
  CheckUsable();
  LayoutEngine::LayoutSubtree(*this);
}

void View::SetNeedsDisplay() {
  CheckUsable();
  needsDisplay_ = true;
}

void View::DrawRect(GraphicsContext&, const Rect&) {}

std::shared_ptr<View> View::HitTest(Point point, const Event* event) {
  // Reads the fields directly, so a disposed view answers none instead of throwing. Because
  // PointInside is tested before the subviews, parts of a subview that stick out of this view are
  // not hit unless PointInside is overridden.
  if (disposed_ || hidden_ || !userInteraction_ || alpha_ < 0.01 || !PointInside(point, event)) return nullptr;
  // Back to front through the list, since the last subview is drawn on top.
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    const auto& sub = *it;
    // From this view's bounds coordinates into the subview's. For a subview at (10, 20) scrolled
    // to a bounds origin of (0, 100), the point (30, 40) becomes (20, 120).
    Point local{point.X - sub->frame_.X() + sub->boundsOrigin_.X, point.Y - sub->frame_.Y() + sub->boundsOrigin_.Y};
    if (auto hit = sub->HitTest(local, event)) return hit;
  }
  return SelfAs<View>();
}

bool View::PointInside(Point point, const Event*) { return Rect{boundsOrigin_, frame_.Size}.Contains(point); }

Point View::ToTop(Point point, const View** top) const {
  const View* v = this;
  // Stops before applying the top view's own frame, so the result is in the top view's bounds
  // coordinates.
  while (v->superview_) {
    point = Point{point.X - v->boundsOrigin_.X + v->frame_.X(), point.Y - v->boundsOrigin_.Y + v->frame_.Y()};
    v = v->superview_;
  }
  *top = v;
  return point;
}

Point View::FromTop(Point point) const {
  std::vector<const View*> chain;
  // The top view is left out of the chain, which makes this the exact inverse of ToTop.
  for (const View* v = this; v->superview_; v = v->superview_) chain.push_back(v);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const View* v = *it;
    point = Point{point.X - v->frame_.X() + v->boundsOrigin_.X, point.Y - v->frame_.Y() + v->boundsOrigin_.Y};
  }
  return point;
}

// Windows sit on the screen at their frame; other top views at the origin.
Point View::TopOrigin(const View* top) {
  if (dynamic_cast<const Platform::Window*>(top)) return Point{top->frame_.X() - top->boundsOrigin_.X, top->frame_.Y() - top->boundsOrigin_.Y};
  return Point{};
}

Point View::ConvertPointTo(Point point, const View* to) const {
  CheckUsable();
  const View* top = nullptr;
  Point p = ToTop(point, &top);
  if (!to) return p;
  const View* otherTop = to->Top();
  if (otherTop != top) {
    // Different trees meet in screen coordinates. From a window at (0, 0) to one at (100, 50),
    // both unscrolled, the point (120, 70) becomes (20, 20).
    Point a = TopOrigin(top), b = TopOrigin(otherTop);
    p = Point{p.X + a.X - b.X, p.Y + a.Y - b.Y};
  }
  return to->FromTop(p);
}

Point View::ConvertPointFrom(Point point, const View* from) const {
  CheckUsable();
  if (!from) return FromTop(point);
  return from->ConvertPointTo(point, this);
}

Rect View::ConvertRectTo(const Rect& rect, const View* to) const {
  Point origin = ConvertPointTo(rect.Origin, to);
  // Conversion only shifts points and does not scale, so the size carries over unchanged.
  return Rect{origin, rect.Size};
}

Rect View::ConvertRectFrom(const Rect& rect, const View* from) const {
  Point origin = ConvertPointFrom(rect.Origin, from);
  return Rect{origin, rect.Size};
}

Rect View::ScreenFrame() const {
  CheckUsable();
  const View* top = nullptr;
  // Starts from the bounds origin because that is the view's visible top-left corner; ToTop
  // subtracts it again, so scrolling the view's own content does not move its screen frame.
  Point p = ToTop(boundsOrigin_, &top);
  Point origin = TopOrigin(top);
  return Rect{p.X + origin.X, p.Y + origin.Y, frame_.Width(), frame_.Height()};
}

void View::AddGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
  CheckUsable();
  if (!recognizer) throw ArgumentError("AddGestureRecognizer needs a recognizer");
  recognizer->AttachTo(SelfAs<View>());
  recognizers_.push_back(std::move(recognizer));
}

void View::RemoveGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
  CheckUsable();
  auto it = std::find(recognizers_.begin(), recognizers_.end(), recognizer);
  if (it == recognizers_.end()) return;
  // Holds the recognizer past the erase below, which may drop its last reference.
  Loop::Main().DeferRelease(*it);
  (*it)->AttachTo(nullptr);
  recognizers_.erase(it);
}

void View::AddConstraint(std::shared_ptr<LayoutConstraint> constraint) {
  CheckUsable();
  if (!constraint) throw ArgumentError("AddConstraint needs a constraint");
  if (constraint->IsDisposed()) throw ObjectDisposed("the constraint was disposed");
  if (std::find(constraints_.begin(), constraints_.end(), constraint) != constraints_.end()) return;
  // A constraint has one holder at a time, so adding it here takes it away from the previous one.
  if (auto holder = constraint->holder_.lock(); holder && holder.get() != this) holder->RemoveConstraint(constraint);
  constraints_.push_back(constraint);
  constraint->holder_ = SelfAs<View>();
  constraint->active_ = true;
  // The holder need not be the view being placed. ApplyConstraints reads the list of the first
  // anchor's view, so the constraint must be registered there to take effect.
  if (auto first = constraint->First().Owner()) first->RegisterFirstViewConstraint(constraint);
  constraint->MarkForLayout();
}

void View::RemoveConstraint(const std::shared_ptr<LayoutConstraint>& constraint) {
  CheckUsable();
  auto it = std::find(constraints_.begin(), constraints_.end(), constraint);
  if (it == constraints_.end()) return;
  constraints_.erase(it);
  // The first view's weak entry stays behind; being inactive, it is skipped until the constraint
  // is added again or expires.
  constraint->active_ = false;
  constraint->holder_.reset();
  constraint->MarkForLayout();
}

void View::RegisterFirstViewConstraint(const std::shared_ptr<LayoutConstraint>& constraint) {
  std::erase_if(firstViewConstraints_, [](const auto& w) { return w.expired(); });
  // A constraint that was removed and added again still has its old entry, which is reused.
  for (const auto& w : firstViewConstraints_)
    if (w.lock() == constraint) return;
  firstViewConstraints_.push_back(constraint);
}

bool View::HasConstraintsAsFirstView() const {
  for (const auto& w : firstViewConstraints_)
    if (auto c = w.lock(); c && c->Active() && !c->IsDisposed()) return true;
  return false;
}

// The anchors use shared_from_this, so the view must already be owned by a shared_ptr; they cannot
// be taken in a constructor.
LayoutAnchor View::LeadingAnchor() { return LayoutAnchor(SelfAs<View>(), LayoutAttribute::Leading); }
LayoutAnchor View::TrailingAnchor() { return LayoutAnchor(SelfAs<View>(), LayoutAttribute::Trailing); }
LayoutAnchor View::TopAnchor() { return LayoutAnchor(SelfAs<View>(), LayoutAttribute::Top); }
LayoutAnchor View::BottomAnchor() { return LayoutAnchor(SelfAs<View>(), LayoutAttribute::Bottom); }
LayoutAnchor View::WidthAnchor() { return LayoutAnchor(SelfAs<View>(), LayoutAttribute::Width); }
LayoutAnchor View::HeightAnchor() { return LayoutAnchor(SelfAs<View>(), LayoutAttribute::Height); }

bool View::ApplyConstraints() {
  // Values are worked out in the superview's bounds coordinates, so a view without a superview has
  // nothing to be placed against.
  if (translatesMask_ || !superview_) return false;
  struct Axis {
    bool HasLead = false, HasTrail = false, HasLength = false;
    double Lead = 0, Trail = 0, Length = 0;
  } h, v;
  for (const auto& weak : firstViewConstraints_) {
    auto c = weak.lock();
    if (!c || !c->Active() || c->IsDisposed()) continue;
    double value = c->Constant();
    if (const auto& second = c->Second()) {
      auto other = second->Owner();
      if (!other || other->disposed_) continue;
      // A second view in another tree has no common coordinates for layout, so its constraint is
      // skipped.
      if (other.get() != superview_ && other->Top() != Top()) continue;
      Rect r = other.get() == superview_ ? superview_->Bounds() : other->ConvertRectTo(other->Bounds(), superview_);
      switch (second->Attribute()) {
        case LayoutAttribute::Leading: value += r.MinX(); break;
        case LayoutAttribute::Trailing: value += r.MaxX(); break;
        case LayoutAttribute::Top: value += r.MinY(); break;
        case LayoutAttribute::Bottom: value += r.MaxY(); break;
        case LayoutAttribute::Width: value += r.Width(); break;
        case LayoutAttribute::Height: value += r.Height(); break;
      }
    }
    switch (c->First().Attribute()) {
      // When several constraints set the same edge or length, the one registered last wins.
      case LayoutAttribute::Leading: h.HasLead = true; h.Lead = value; break;
      case LayoutAttribute::Trailing: h.HasTrail = true; h.Trail = value; break;
      case LayoutAttribute::Width: h.HasLength = true; h.Length = value; break;
      case LayoutAttribute::Top: v.HasLead = true; v.Lead = value; break;
      case LayoutAttribute::Bottom: v.HasTrail = true; v.Trail = value; break;
      case LayoutAttribute::Height: v.HasLength = true; v.Length = value; break;
    }
  }
  auto solve = [](const Axis& a, double& position, double& length) {
    if (a.HasLead && a.HasTrail) {
      // Two edges outrank a length constraint: leading 16 and trailing 304 give a width of 288
      // whatever width was asked for.
      position = a.Lead;
      length = a.Trail - a.Lead;
    } else if (a.HasLead) {
      position = a.Lead;
      if (a.HasLength) length = a.Length;
    } else if (a.HasTrail) {
      if (a.HasLength) length = a.Length;
      // Needs the final length, so it follows the line above: trailing 300 with width 80 gives
      // position 220. Without a length constraint the current length is kept.
      position = a.Trail - length;
    } else if (a.HasLength) {
      length = a.Length;
    }
  };
  double x = frame_.X(), w = frame_.Width(), y = frame_.Y(), ht = frame_.Height();
  solve(h, x, w);
  solve(v, y, ht);
  Rect solved{x, y, std::max(0.0, w), std::max(0.0, ht)};
  // Returning false for an unchanged frame avoids new layout marks and tells the caller that this
  // view has settled.
  if (solved == frame_) return false;
  SetFrame(solved);
  return true;
}

void View::Dispose() {
  Loop::AssertMain();
  if (disposed_) return;
  // Must run before disposed_ is set, because RemoveFromSuperview and Window throw on a disposed
  // view. ReleaseReferences overrides can use checked members for the same reason.
  if (superview_) RemoveFromSuperview();
  ReleaseReferences();
  for (auto& r : recognizers_) {
    Loop::Main().DeferRelease(r);
    r->AttachTo(nullptr);
  }
  recognizers_.clear();
  disposed_ = true;
}

std::shared_ptr<Responder> View::NextResponder() const {
  // A controller's root view passes events to the controller before the superview, which puts the
  // controller in the chain between the two.
  if (auto controller = controller_.lock()) return controller;
  if (superview_) return superview_->SelfAs<View>();
  return nullptr;
}

std::shared_ptr<ViewController> View::OwningController() const { return controller_.lock(); }

// Stored weakly, so a view does not keep its controller alive; once the controller is gone,
// NextResponder falls back to the superview.
void View::SetOwningController(const std::shared_ptr<ViewController>& controller) { controller_ = controller; }

}  // namespace Platform

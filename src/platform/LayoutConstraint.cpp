/*
 * Builds constraints from anchors or from a small visual format and switches them on and off.
 * Anchors refer to their views weakly, and the constraints they make start inactive. Activation
 * hands the constraint to the nearest view that contains both ends, and deactivation takes it back
 * from that holder. Changing the constant marks the affected views for layout. Switching and
 * changing both need the main thread and an undisposed constraint.
 */
#include "platform/LayoutConstraint.h"

#include <charconv>

#include "platform/Errors.h"
#include "platform/Loop.h"
#include "platform/View.h"

namespace Platform {

std::shared_ptr<LayoutConstraint> LayoutAnchor::EqualTo(const LayoutAnchor& other, double constant) const {
  return std::make_shared<LayoutConstraint>(*this, other, constant);
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::EqualTo(double constant) const {
  // An edge has no meaning without a second edge to measure from, so only sizes are accepted.
  if (attribute_ != LayoutAttribute::Width && attribute_ != LayoutAttribute::Height)
    throw ArgumentError("only a size anchor can equal a constant");
  return std::make_shared<LayoutConstraint>(*this, std::nullopt, constant);
}

LayoutConstraint::LayoutConstraint(LayoutAnchor first, std::optional<LayoutAnchor> second, double constant)
    : first_(std::move(first)), second_(std::move(second)), constant_(constant) {}

namespace {

// Reads "-N-" at the front of the text (N a whole number); 0 when absent.
double ReadSpacing(std::string_view& text, std::string_view format) {
  if (text.empty() || text.front() != '-') return 0;
  auto end = text.find('-', 1);
  int spacing = 0;
  // The number must run right up to the closing dash: "-8-" gives 8, while "-8x-" and "-8" are
  // rejected.
  if (end == std::string_view::npos ||
      std::from_chars(text.data() + 1, text.data() + end, spacing).ptr != text.data() + end)
    throw ArgumentError("unsupported visual format: " + std::string(format));
  text.remove_prefix(end + 1);
  return spacing;
}

}  // namespace

std::vector<std::shared_ptr<LayoutConstraint>> LayoutConstraint::WithVisualFormat(
    std::string_view format, const std::map<std::string, std::shared_ptr<View>, std::less<>>& views) {
  auto fail = [&] { return ArgumentError("unsupported visual format: " + std::string(format)); };
  // The text is consumed from both ends. In "V:|-8-[name]-8-|" the prefix, the bar and the first
  // spacing go first, then the bracketed name, then the last bar, and finally the second spacing,
  // which leaves nothing.
  std::string_view text = format;
  bool vertical = false;
  if (text.starts_with("V:")) vertical = true;
  if (text.starts_with("V:") || text.starts_with("H:")) text.remove_prefix(2);

  bool pinStart = !text.empty() && text.front() == '|';
  double startSpacing = 0;
  if (pinStart) {
    text.remove_prefix(1);
    startSpacing = ReadSpacing(text, format);
  }
  if (text.empty() || text.front() != '[') throw fail();
  auto close = text.find(']');
  if (close == std::string_view::npos) throw fail();
  auto name = text.substr(1, close - 1);
  text.remove_prefix(close + 1);
  bool pinEnd = !text.empty() && text.back() == '|';
  double endSpacing = 0;
  if (pinEnd) {
    text.remove_suffix(1);
    endSpacing = ReadSpacing(text, format);
  }
  // Leftovers are refused, such as a second view in "[a][b]" or a spacing without its bar in
  // "[a]-8-".
  if (!text.empty()) throw fail();

  auto found = views.find(name);
  if (found == views.end() || !found->second) throw ArgumentError("no view named " + std::string(name));
  auto view = found->second;
  // The bars refer to the superview's edges, so the view must be in a tree before this is called.
  auto superview = view->Superview();
  if (!superview) throw InvalidOperation("the view has no superview");

  std::vector<std::shared_ptr<LayoutConstraint>> constraints;
  if (pinStart)
    constraints.push_back(vertical ? view->TopAnchor().EqualTo(superview->TopAnchor(), startSpacing)
                                   : view->LeadingAnchor().EqualTo(superview->LeadingAnchor(), startSpacing));
  // The spacing is negated because an inset moves the far edge back: 8 puts the bottom at the
  // superview's bottom minus 8. With neither bar present the result is an empty list.
  if (pinEnd)
    constraints.push_back(vertical ? view->BottomAnchor().EqualTo(superview->BottomAnchor(), -endSpacing)
                                   : view->TrailingAnchor().EqualTo(superview->TrailingAnchor(), -endSpacing));
  return constraints;
}

void LayoutConstraint::SetConstant(double constant) {
  Loop::AssertMain();
  if (disposed_) throw ObjectDisposed("the constraint was disposed");
  if (constant_ == constant) return;
  constant_ = constant;
  MarkForLayout();
}

void LayoutConstraint::MarkForLayout() {
  // The superview is marked as well because the layout pass applies a view's constraints while
  // laying out its superview.
  if (auto view = first_.Owner(); view && !view->IsDisposed()) {
    view->SetNeedsLayout();
    if (auto super = view->Superview()) super->SetNeedsLayout();
  }
}

namespace {
// Climbs from the first view, starting with that view itself, so the first match is the nearest.
// Views in separate trees give null; with no second view the first one is the holder.
std::shared_ptr<View> CommonAncestor(const std::shared_ptr<View>& a, const std::shared_ptr<View>& b) {
  if (!b) return a;
  for (auto v = a; v; v = v->Superview())
    if (b->IsDescendantOf(*v)) return v;
  return nullptr;
}
}  // namespace

void LayoutConstraint::SetActive(bool active) {
  Loop::AssertMain();
  if (disposed_) throw ObjectDisposed("the constraint was disposed");
  if (active == active_) return;
  // The holder needs shared ownership, so the constraint must already be owned by a shared_ptr.
  auto self = std::static_pointer_cast<LayoutConstraint>(shared_from_this());
  if (!active) {
    if (auto holder = holder_.lock()) holder->RemoveConstraint(self);
    active_ = false;
    return;
  }
  auto first = first_.Owner();
  if (!first) throw InvalidOperation("the constraint's view is gone");
  auto holder = CommonAncestor(first, second_ ? second_->Owner() : nullptr);
  if (!holder) throw InvalidOperation("the constraint's views share no ancestor");
  holder->AddConstraint(self);
}

void LayoutConstraint::Dispose() {
  if (disposed_) return;
  // Deactivation has to come before the flag is set, since SetActive throws on a disposed
  // constraint.
  if (active_) SetActive(false);
  disposed_ = true;
}

}  // namespace Platform

#include "platform/LayoutConstraint.h"

#include "platform/Errors.h"
#include "platform/Loop.h"
#include "platform/View.h"

namespace Platform {

std::shared_ptr<LayoutConstraint> LayoutAnchor::EqualTo(const LayoutAnchor& other, double constant) const {
  return std::make_shared<LayoutConstraint>(*this, other, constant);
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::EqualTo(double constant) const {
  if (attribute_ != LayoutAttribute::Width && attribute_ != LayoutAttribute::Height)
    throw ArgumentError("only a size anchor can equal a constant");
  return std::make_shared<LayoutConstraint>(*this, std::nullopt, constant);
}

LayoutConstraint::LayoutConstraint(LayoutAnchor first, std::optional<LayoutAnchor> second, double constant)
    : first_(std::move(first)), second_(std::move(second)), constant_(constant) {}

void LayoutConstraint::SetConstant(double constant) {
  Loop::AssertMain();
  if (disposed_) throw ObjectDisposed("the constraint was disposed");
  if (constant_ == constant) return;
  constant_ = constant;
  MarkForLayout();
}

void LayoutConstraint::MarkForLayout() {
  if (auto view = first_.Owner(); view && !view->IsDisposed()) {
    view->SetNeedsLayout();
    if (auto super = view->Superview()) super->SetNeedsLayout();
  }
}

namespace {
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
  if (active_) SetActive(false);
  disposed_ = true;
}

}  // namespace Platform

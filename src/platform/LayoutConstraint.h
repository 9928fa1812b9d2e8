// Layout constraints, recorded with a small solver: an edge or size of a
// view equals an edge or size of another view of the same tree (its
// superview, a sibling, an ancestor) plus a constant, or a size equals a
// constant. There is no general solver.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"

namespace Platform {

class View;
class LayoutConstraint;

enum class LayoutAttribute { Leading, Trailing, Top, Bottom, Width, Height };

class LayoutAnchor {
 public:
  LayoutAnchor(std::weak_ptr<View> view, LayoutAttribute attribute) : view_(std::move(view)), attribute_(attribute) {}

  // first = second + constant. Not yet active.
  std::shared_ptr<LayoutConstraint> EqualTo(const LayoutAnchor& other, double constant = 0) const;
  // A size anchor equal to a constant. Not yet active.
  std::shared_ptr<LayoutConstraint> EqualTo(double constant) const;

  std::shared_ptr<View> Owner() const { return view_.lock(); }
  LayoutAttribute Attribute() const { return attribute_; }

 private:
  std::weak_ptr<View> view_;
  LayoutAttribute attribute_;
};

class LayoutConstraint : public Object {
 public:
  LayoutConstraint(LayoutAnchor first, std::optional<LayoutAnchor> second, double constant);

  // The edge-to-superview subset of the visual format language:
  // "H:|[name]|", "V:|-8-[name]-8-|", "|[name]" (H: is the default). Each
  // "|" pins that edge of the named view to its superview's, with the spacing
  // between them. Not yet active. ArgumentError for any other format or an
  // unknown name.
  static std::vector<std::shared_ptr<LayoutConstraint>> WithVisualFormat(
      std::string_view format, const std::map<std::string, std::shared_ptr<View>, std::less<>>& views);

  const LayoutAnchor& First() const { return first_; }
  const std::optional<LayoutAnchor>& Second() const { return second_; }
  double Constant() const { return constant_; }
  // Marks the constrained view's superview for layout.
  void SetConstant(double constant);

  bool Active() const { return active_; }
  // Activating stores the constraint on the nearest common ancestor of its
  // views (the view itself for a constant size); deactivating removes it.
  void SetActive(bool active);

  void Dispose();
  bool IsDisposed() const { return disposed_; }

 private:
  friend class View;
  void MarkForLayout();

  LayoutAnchor first_;
  std::optional<LayoutAnchor> second_;
  double constant_;
  bool active_ = false;
  bool disposed_ = false;
  std::weak_ptr<View> holder_;
};

}  // namespace Platform

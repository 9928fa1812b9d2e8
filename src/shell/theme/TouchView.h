// A plain view that tells, through two actions, whether a touch landed on
// the view itself or on a view inside it. The popup screen lays one over its
// whole area to close itself on a touch outside its panel. The touch itself
// is delivered as usual either way.
#pragma once

#include <functional>
#include <memory>

#include "platform/View.h"

namespace QuarnLib {

class TouchView : public Platform::View {
 public:
  static constexpr const char* TypeName = "TouchView";
  using Action = std::function<void()>;

  explicit TouchView(const Platform::Rect& frame);

  const Action& SelfTouched() const { return selfTouched_; }
  void SetSelfTouched(Action action) { selfTouched_ = std::move(action); }
  const Action& SubviewTouched() const { return subviewTouched_; }
  void SetSubviewTouched(Action action) { subviewTouched_ = std::move(action); }

  // Raises SelfTouched or SubviewTouched for a touch event, then answers the
  // platform's own hit. A point that hits nothing raises nothing. A failure
  // is shown, and the touch then hits nothing.
  std::shared_ptr<Platform::View> HitTest(Platform::Point point, const Platform::Event* event) override;

 protected:
  void ReleaseReferences() override;

 private:
  Action selfTouched_;
  Action subviewTouched_;
};

}  // namespace QuarnLib

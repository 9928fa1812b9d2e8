#pragma once
// A comparer made from a comparison function.

#include <utility>

#include "toolkit/Comparers.h"
#include "toolkit/ToolkitErrors.h"

namespace QuarnLib::Toolkit {

template <class T>
class DelegateWrapper final : public IComparer<T> {
 public:
  // ArgumentMissing for an empty function.
  explicit DelegateWrapper(Comparison<T> comparison) : comparison_(std::move(comparison)) {
    if (!comparison_) throw ArgumentMissing("comparison");
  }
  int Compare(const T& x, const T& y) const override { return comparison_(x, y); }

 private:
  Comparison<T> comparison_;
};

}  // namespace QuarnLib::Toolkit

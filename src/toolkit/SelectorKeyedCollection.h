#pragma once
// A keyed collection whose key is taken from each item by a selector
// function, and which can sort itself by items or by keys.

#include <functional>
#include <utility>

#include "toolkit/CollectionTexts.h"
#include "toolkit/Comparers.h"
#include "toolkit/DelegateWrapper.h"
#include "toolkit/KeyedCollection.h"
#include "toolkit/ToolkitErrors.h"

namespace QuarnLib::Toolkit {

template <class K, class I>
class SelectorKeyedCollection : public KeyedCollection<K, I> {
 public:
  using Selector = std::function<K(const I&)>;
  using typename KeyedCollection<K, I>::ComparerPtr;

  // ArgumentMissing for an empty selector.
  explicit SelectorKeyedCollection(Selector selector, ComparerPtr comparer = nullptr)
      : KeyedCollection<K, I>(std::move(comparer)), selector_(std::move(selector)) {
    if (!selector_) throw ArgumentMissing("selector", CollectionTexts::MissingSelector);
  }

  // Sorting is in place and not stable: items that compare equal may change
  // their relative order.
  void Sort()
    requires std::totally_ordered<I>
  {
    Sort(DefaultComparer<I>());
  }
  void Sort(const Comparison<I>& comparison) { Sort(DelegateWrapper<I>(comparison)); }
  void Sort(const IComparer<I>& comparer) {
    this->SortItems([&](const I& x, const I& y) { return comparer.Compare(x, y); });
  }

  void SortByKeys()
    requires std::totally_ordered<K>
  {
    SortByKeys(DefaultComparer<K>());
  }
  void SortByKeys(const IComparer<K>& comparer) {
    Sort(DelegateWrapper<I>([&](const I& x, const I& y) { return comparer.Compare(selector_(x), selector_(y)); }));
  }
  void SortByKeys(const Comparison<K>& comparison) { SortByKeys(DelegateWrapper<K>(comparison)); }

 protected:
  K GetKeyForItem(const I& item) const override { return selector_(item); }

 private:
  Selector selector_;
};

}  // namespace QuarnLib::Toolkit

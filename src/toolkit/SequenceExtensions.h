#pragma once
// Operations on any sequence: ForEach, ForEachIndexed and the lazy Flatten.

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/ToolkitErrors.h"

namespace QuarnLib::Toolkit {

// Calls the action once per item, in sequence order. ArgumentMissing
// for an empty action, before any item is read; a failing action ends the
// loop and reaches the caller.
template <std::ranges::input_range Source>
void ForEach(Source&& source,
             const std::type_identity_t<std::function<void(std::ranges::range_reference_t<Source>)>>& action) {
  if (!action) throw ArgumentMissing("action");
  for (auto&& item : source) action(std::forward<decltype(item)>(item));
}

// Calls the action with each item and its zero-based position.
template <std::ranges::input_range Source>
void ForEachIndexed(
    Source&& source,
    const std::type_identity_t<std::function<void(std::ranges::range_reference_t<Source>, int)>>& action) {
  if (!action) throw ArgumentMissing("action");
  int position = 0;
  for (auto&& item : source) action(std::forward<decltype(item)>(item), position++);
}

// The items of a forest, each sequence after the flattened children of its
// items: F(S) = F(children(x)) for each x in S, then S itself. For a root R
// with children A and B, and C under A, F([R]) yields C, A, B, R. The
// children function runs only while the result is enumerated, again on
// every enumeration.
template <class T>
class FlattenRange {
 public:
  using Children = std::function<std::vector<T>(const T&)>;

  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using iterator_category = std::input_iterator_tag;

    Iterator() = default;
    reference operator*() const {
      const Frame& frame = state_->Stack.back();
      return frame.Items[frame.NextYield - 1];
    }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    void operator++(int) { Advance(); }
    friend bool operator==(const Iterator& iterator, std::default_sentinel_t) {
      return !iterator.state_ || iterator.state_->Stack.empty();
    }

   private:
    friend class FlattenRange;
    struct Frame {
      std::vector<T> Items;
      std::size_t NextChild = 0;
      std::size_t NextYield = 0;
    };
    struct State {
      Children ChildrenOf;
      std::vector<Frame> Stack;
    };

    Iterator(std::vector<T> source, Children children) : state_(std::make_shared<State>()) {
      state_->ChildrenOf = std::move(children);
      state_->Stack.push_back(Frame{std::move(source)});
      Advance();
    }

    // Moves to the next item: descend into the children of every item of the
    // top sequence first, then yield its items, then return to its parent.
    void Advance() {
      auto& stack = state_->Stack;
      while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.NextChild < frame.Items.size()) {
          std::vector<T> children = state_->ChildrenOf(frame.Items[frame.NextChild++]);
          stack.push_back(Frame{std::move(children)});
        } else if (frame.NextYield < frame.Items.size()) {
          ++frame.NextYield;
          return;
        } else {
          stack.pop_back();
        }
      }
    }

    std::shared_ptr<State> state_;
  };

  FlattenRange(std::vector<T> source, Children children) : source_(std::move(source)), children_(std::move(children)) {
    if (!children_) throw ArgumentMissing("children");
  }

  Iterator begin() const { return Iterator(source_, children_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::vector<T> source_;
  Children children_;
};

template <std::ranges::input_range Source>
FlattenRange<std::ranges::range_value_t<Source>> Flatten(
    Source&& source,
    typename FlattenRange<std::ranges::range_value_t<Source>>::Children children) {
  using T = std::ranges::range_value_t<Source>;
  std::vector<T> items;
  for (auto&& item : source) items.push_back(std::forward<decltype(item)>(item));
  return FlattenRange<T>(std::move(items), std::move(children));
}

}  // namespace QuarnLib::Toolkit

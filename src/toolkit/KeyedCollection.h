#pragma once
// An ordered, index-addressable list of items with a lookup from each item's
// key to the item, kept in step with the list on every insert, replace and
// remove. Keys are unique under the collection's key equality comparer (the
// key type's own equality when none is given). Subclasses say how an item
// gives its key.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolkit/Comparers.h"
#include "toolkit/ToolkitErrors.h"
#include "toolkit/UntypedValue.h"

namespace QuarnLib::Toolkit {

template <class K, class I>
class KeyedCollection {
 public:
  using KeyType = K;
  using ItemType = I;
  using ComparerPtr = EqualityComparerPtr<K>;
  using const_iterator = typename std::vector<I>::const_iterator;

  // Walks the items in list order; fails once the collection has changed.
  class Enumerator {
   public:
    explicit Enumerator(const KeyedCollection& collection)
        : collection_(&collection), version_(collection.version_) {}
    bool MoveNext() {
      CheckVersion();
      if (next_ >= collection_->items_.size()) return false;
      current_ = next_++;
      return true;
    }
    void Reset() {
      CheckVersion();
      next_ = 0;
      current_ = None;
    }
    const I& Current() const {
      if (current_ == None) throw Platform::InvalidOperation("The enumeration has not started or has ended.");
      return collection_->items_[current_];
    }
    void Dispose() {}

   private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    void CheckVersion() const {
      if (version_ != collection_->version_)
        throw Platform::InvalidOperation("The collection was changed during the enumeration.");
    }
    const KeyedCollection* collection_;
    std::uint64_t version_;
    std::size_t next_ = 0;
    std::size_t current_ = None;
  };

  explicit KeyedCollection(ComparerPtr comparer = nullptr)
      : comparer_(comparer), lookup_(0, ComparerHash<K>{comparer}, ComparerEqual<K>{comparer}) {}
  virtual ~KeyedCollection() = default;
  KeyedCollection(const KeyedCollection&) = default;
  KeyedCollection(KeyedCollection&&) = default;
  KeyedCollection& operator=(const KeyedCollection&) = default;
  KeyedCollection& operator=(KeyedCollection&&) = default;

  int Count() const noexcept { return static_cast<int>(items_.size()); }
  const ComparerPtr& Comparer() const noexcept { return comparer_; }
  const std::vector<I>& Items() const noexcept { return items_; }
  const_iterator begin() const noexcept { return items_.begin(); }
  const_iterator end() const noexcept { return items_.end(); }
  Enumerator GetEnumerator() const { return Enumerator(*this); }

  void Reserve(int capacity) {
    items_.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    lookup_.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
  }

  void Add(I item) { Insert(Count(), std::move(item)); }

  // Inserts before the index; Count appends.
  void Insert(int index, I item) {
    if (index < 0 || index > Count()) throw ArgumentOutOfRange("index");
    K key = CheckedKey(item);
    if (lookup_.contains(key)) ThrowDuplicate();
    const auto at = static_cast<std::size_t>(index);
    items_.insert(items_.begin() + index, std::move(item));
    try {
      lookup_.emplace(std::move(key), at);
    } catch (...) {
      items_.erase(items_.begin() + index);
      throw;
    }
    Reindex(at + 1);
    ++version_;
  }

  const I& At(int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)];
  }

  // Replaces the item at the index; a new key must not belong to another item.
  void SetAt(int index, I item) {
    CheckIndex(index);
    const auto at = static_cast<std::size_t>(index);
    K key = CheckedKey(item);
    const K oldKey = GetKeyForItem(items_[at]);
    if (!lookup_.key_eq()(key, oldKey)) {
      if (lookup_.contains(key)) ThrowDuplicate();
      lookup_.erase(oldKey);
      lookup_.emplace(std::move(key), at);
    }
    items_[at] = std::move(item);
    ++version_;
  }

  // The item of the key; Platform::NotFound when none has it.
  const I& Get(const K& key) const {
    const I* item = Find(key);
    if (item == nullptr) throw Platform::NotFound("The key '" + UntypedValue::DisplayText(key) + "' was not found.");
    return *item;
  }

  // The item of the key, or null.
  const I* Find(const K& key) const {
    const int index = IndexOfKey(key);
    return index < 0 ? nullptr : &items_[static_cast<std::size_t>(index)];
  }

  bool Contains(const K& key) const { return IndexOfKey(key) >= 0; }

  int IndexOfKey(const K& key) const {
    CheckKey(key);
    const auto found = lookup_.find(key);
    return found == lookup_.end() ? -1 : static_cast<int>(found->second);
  }

  bool Remove(const K& key) {
    const int index = IndexOfKey(key);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }

  void RemoveAt(int index) {
    CheckIndex(index);
    const auto at = static_cast<std::size_t>(index);
    lookup_.erase(GetKeyForItem(items_[at]));
    items_.erase(items_.begin() + index);
    Reindex(at);
    ++version_;
  }

  void Clear() {
    lookup_.clear();
    items_.clear();
    ++version_;
  }

  int IndexOf(const I& item) const
    requires std::equality_comparable<I>
  {
    const auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
  }

  bool ContainsItem(const I& item) const
    requires std::equality_comparable<I>
  {
    return IndexOf(item) >= 0;
  }

  bool RemoveItem(const I& item)
    requires std::equality_comparable<I>
  {
    const int index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }

 protected:
  virtual K GetKeyForItem(const I& item) const = 0;

  // Sorts the items in place by the comparison (negative: x before y). The
  // positions are sorted first, so a comparison that fails leaves the items
  // as they were; the merge sort gives some order, never a memory fault, for
  // a comparison that is not a strict weak order. The key lookup follows.
  void SortItems(const std::function<int(const I&, const I&)>& compare) {
    std::vector<std::size_t> order(items_.size());
    for (std::size_t at = 0; at < order.size(); ++at) order[at] = at;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return compare(items_[x], items_[y]) < 0; });
    std::vector<I> sorted;
    sorted.reserve(items_.size());
    for (const std::size_t at : order) sorted.push_back(std::move_if_noexcept(items_[at]));
    items_ = std::move(sorted);
    Reindex(0);
    ++version_;
  }

 private:
  K CheckedKey(const I& item) const {
    K key = GetKeyForItem(item);
    CheckKey(key);
    return key;
  }
  static void CheckKey(const K& key) {
    if (UntypedValue::IsAbsent(key)) throw ArgumentMissing("key");
  }
  void CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw ArgumentOutOfRange("index");
  }
  [[noreturn]] static void ThrowDuplicate() {
    throw NamedArgumentError("An item with the same key has already been added.", "key");
  }
  void Reindex(std::size_t from) {
    for (std::size_t at = from; at < items_.size(); ++at) lookup_[GetKeyForItem(items_[at])] = at;
  }

  ComparerPtr comparer_;
  std::vector<I> items_;
  std::unordered_map<K, std::size_t, ComparerHash<K>, ComparerEqual<K>> lookup_;
  std::uint64_t version_ = 0;
};

}  // namespace QuarnLib::Toolkit

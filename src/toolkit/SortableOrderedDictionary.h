#pragma once
// A dictionary that keeps its entries in insertion order, is read and
// written by key and by position, and can be sorted by keys or by values.
// Sorting is in place and not stable. Its untyped views convert keys and
// values to K and V; another type fails with Platform::InvalidCast.

#include <any>
#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "toolkit/CollectionTexts.h"
#include "toolkit/Comparers.h"
#include "toolkit/DelegateWrapper.h"
#include "toolkit/DictionaryEntryEnumerator.h"
#include "toolkit/PairLists.h"
#include "toolkit/SelectorKeyedCollection.h"
#include "toolkit/ToolkitErrors.h"
#include "toolkit/TypeNames.h"
#include "toolkit/UntypedDictionary.h"
#include "toolkit/UntypedValue.h"

namespace QuarnLib::Toolkit {

template <class K, class V>
class SortableOrderedDictionary : public IUntypedOrderedDictionary {
 public:
  using Pair = std::pair<K, V>;
  using ComparerPtr = EqualityComparerPtr<K>;
  using Enumerator = typename KeyedCollection<K, Pair>::Enumerator;
  using const_iterator = typename KeyedCollection<K, Pair>::const_iterator;

  SortableOrderedDictionary() : entries_(KeyOf) {}
  explicit SortableOrderedDictionary(ComparerPtr comparer) : entries_(KeyOf, std::move(comparer)) {}
  // Empty with the given comparer (none for null), then every pair of the
  // source appended in the source's order.
  SortableOrderedDictionary(const SortableOrderedDictionary& source, ComparerPtr comparer)
      : entries_(KeyOf, std::move(comparer)) {
    for (const Pair& pair : source) entries_.Add(pair);
  }

  int Count() const override { return entries_.Count(); }
  // The key equality comparer given at construction, or null.
  const ComparerPtr& Comparer() const noexcept { return entries_.Comparer(); }

  // Copies of the keys and the values in entry order; later changes do not
  // show in them.
  std::vector<K> Keys() const { return PairLists::KeysOf(entries_.Items()); }
  std::vector<V> Values() const { return PairLists::ValuesOf(entries_.Items()); }

  // NamedArgumentError with the missing-key text for a missing key.
  const V& Get(const K& key) const {
    const Pair* found = entries_.Find(key);
    if (found == nullptr)
      throw NamedArgumentError(fmt::format(fmt::runtime(CollectionTexts::MissingKey), UntypedValue::DisplayText(key)),
                              "key");
    return found->second;
  }
  // An existing key keeps its position; a new key is appended.
  void Set(const K& key, V value) {
    const int index = IndexOf(key);
    if (index < 0)
      entries_.Add(Pair(key, std::move(value)));
    else
      entries_.SetAt(index, Pair(key, std::move(value)));
  }

  const V& GetAt(int index) const {
    CheckPosition(index, CollectionTexts::ValuePosition);
    return entries_.At(index).second;
  }
  void SetAt(int index, V value) {
    CheckPosition(index, CollectionTexts::ValuePosition);
    entries_.SetAt(index, Pair(entries_.At(index).first, std::move(value)));
  }
  const Pair& GetItem(int index) const {
    CheckPosition(index, CollectionTexts::EntryPosition);
    return entries_.At(index);
  }

  // NamedArgumentError for a key already present.
  void Add(K key, V value) { entries_.Add(Pair(std::move(key), std::move(value))); }
  // Inserts before the position (Count appends).
  void Insert(int index, K key, V value) { entries_.Insert(index, Pair(std::move(key), std::move(value))); }

  int IndexOf(const K& key) const { return entries_.IndexOfKey(key); }
  bool ContainsKey(const K& key) const { return entries_.Contains(key); }
  bool ContainsValue(const V& value) const
    requires std::equality_comparable<V>
  {
    const std::vector<V> values = Values();
    return std::find(values.begin(), values.end(), value) != values.end();
  }
  bool ContainsValue(const V& value, const IEqualityComparer<V>& comparer) const {
    const std::vector<V> values = Values();
    return std::any_of(values.begin(), values.end(), [&](const V& item) { return comparer.Equals(item, value); });
  }

  // True and the value for a present key; false and V's default otherwise.
  bool TryGetValue(const K& key, V& value) const {
    const Pair* found = entries_.Find(key);
    value = found != nullptr ? found->second : V{};
    return found != nullptr;
  }

  bool Remove(const K& key) { return entries_.Remove(key); }
  void RemoveAt(int index) override {
    CheckPosition(index, CollectionTexts::EntryPosition);
    entries_.RemoveAt(index);
  }
  void Clear() override { entries_.Clear(); }

  void SortKeys()
    requires std::totally_ordered<K>
  {
    entries_.SortByKeys();
  }
  void SortKeys(const IComparer<K>& comparer) { entries_.SortByKeys(comparer); }
  void SortKeys(const Comparison<K>& comparison) { entries_.SortByKeys(comparison); }

  void SortValues()
    requires std::totally_ordered<V>
  {
    SortValues(DefaultComparer<V>());
  }
  void SortValues(const IComparer<V>& comparer) {
    entries_.Sort(Comparison<Pair>([&](const Pair& x, const Pair& y) { return comparer.Compare(x.second, y.second); }));
  }
  void SortValues(const Comparison<V>& comparison) { SortValues(DelegateWrapper<V>(comparison)); }

  const_iterator begin() const noexcept { return entries_.begin(); }
  const_iterator end() const noexcept { return entries_.end(); }
  Enumerator GetEnumerator() const { return entries_.GetEnumerator(); }

  // Untyped views.
  bool UntypedContains(const std::any& key) const override { return ContainsKey(Convert<K>(key)); }
  std::any UntypedGet(const std::any& key) const override { return std::any(Get(Convert<K>(key))); }
  void UntypedSet(const std::any& key, const std::any& value) override { Set(Convert<K>(key), Convert<V>(value)); }
  void UntypedAdd(const std::any& key, const std::any& value) override { Add(Convert<K>(key), Convert<V>(value)); }
  void UntypedInsert(int index, const std::any& key, const std::any& value) override {
    Insert(index, Convert<K>(key), Convert<V>(value));
  }
  void UntypedRemove(const std::any& key) override { Remove(Convert<K>(key)); }
  std::any UntypedGetAt(int index) const override { return std::any(GetAt(index)); }
  void UntypedSetAt(int index, const std::any& value) override { SetAt(index, Convert<V>(value)); }
  std::vector<std::any> UntypedKeys() const override { return UntypedValue::ListOf(Keys()); }
  std::vector<std::any> UntypedValues() const override { return UntypedValue::ListOf(Values()); }
  std::unique_ptr<IDictionaryEnumerator> GetDictionaryEnumerator() const override {
    return std::make_unique<DictionaryEntryEnumerator<K, V>>(*this);
  }

 private:
  static K KeyOf(const Pair& pair) { return pair.first; }

  // The untyped value as a T: the absent value becomes T's default when T
  // admits absence; any other mismatch is an invalid cast.
  template <class T>
  static T Convert(const std::any& value) {
    if constexpr (AdmitsAbsence<T>::value) {
      if (!value.has_value()) return T{};
    }
    std::optional<T> typed = UntypedValue::As<T>(value);
    if (!typed) throw Platform::InvalidCast("The value cannot be converted to " + TypeNames::Of<T>() + ".");
    return std::move(*typed);
  }

  void CheckPosition(int index, const char* text) const {
    if (index < 0 || index >= Count()) throw NamedArgumentError(fmt::format(fmt::runtime(text), index), "index");
  }

  SelectorKeyedCollection<K, Pair> entries_;
};

}  // namespace QuarnLib::Toolkit

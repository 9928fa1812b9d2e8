#pragma once
// A map from keys to values that keeps its entries in the order they were
// added or inserted, reachable by key and by position. Keys, Values and
// enumeration follow the entry order. Besides the typed operations it offers
// the untyped views, which check and convert keys and values.
//
// Lookups by key go through a hash map; positions shift on insert and
// remove, which is linear in Count. Used from one thread at a time.

#include <any>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/CollectionTexts.h"
#include "toolkit/Comparers.h"
#include "toolkit/DictionaryEntryEnumerator.h"
#include "toolkit/PairLists.h"
#include "toolkit/SelectorKeyedCollection.h"
#include "toolkit/ToolkitErrors.h"
#include "toolkit/TypeNames.h"
#include "toolkit/UntypedDictionary.h"
#include "toolkit/UntypedValue.h"

namespace QuarnLib::Toolkit {

template <class TKey, class TValue>
class OrderedDictionary : public IUntypedOrderedDictionary {
 public:
  using Pair = std::pair<TKey, TValue>;
  using ComparerPtr = EqualityComparerPtr<TKey>;
  using Enumerator = typename KeyedCollection<TKey, Pair>::Enumerator;
  using const_iterator = typename KeyedCollection<TKey, Pair>::const_iterator;

  OrderedDictionary() : OrderedDictionary(0, nullptr) {}
  // ArgumentOutOfRange for a negative capacity.
  explicit OrderedDictionary(int capacity) : OrderedDictionary(capacity, nullptr) {}
  explicit OrderedDictionary(ComparerPtr comparer) : OrderedDictionary(0, std::move(comparer)) {}
  OrderedDictionary(int capacity, ComparerPtr comparer) : entries_(KeyOf, std::move(comparer)), capacity_(capacity) {
    if (capacity < 0) throw ArgumentOutOfRange("capacity");
  }

  int Count() const override { return entries_.Count(); }
  const ComparerPtr& Comparer() const noexcept { return entries_.Comparer(); }

  // Appends the entry and answers its position. ArgumentMissing for an
  // absent key, NamedArgumentError for a key already present.
  int Add(TKey key, TValue value) {
    ReserveOnFirstUse();
    entries_.Add(Pair(std::move(key), std::move(value)));
    return Count() - 1;
  }

  // Inserts before the index (Count appends).
  void Insert(int index, TKey key, TValue value) {
    if (index < 0 || index > Count()) throw ArgumentOutOfRange("index");
    ReserveOnFirstUse();
    entries_.Insert(index, Pair(std::move(key), std::move(value)));
  }

  void RemoveAt(int index) override {
    CheckIndex(index);
    entries_.RemoveAt(index);
  }

  bool Remove(const TKey& key) {
    const int index = IndexOfKey(key);
    if (index < 0) return false;
    entries_.RemoveAt(index);
    return true;
  }

  bool RemovePair(const Pair& pair) { return Remove(pair.first); }

  // The position of the key, or -1.
  int IndexOfKey(const TKey& key) const { return entries_.IndexOfKey(key); }

  const TValue& GetAt(int index) const {
    CheckIndex(index);
    return entries_.At(index).second;
  }
  const TKey& GetKeyAt(int index) const {
    CheckIndex(index);
    return entries_.At(index).first;
  }
  // Replaces the value at the position; the key stays.
  void SetAt(int index, TValue value) {
    CheckIndex(index);
    entries_.SetAt(index, Pair(entries_.At(index).first, std::move(value)));
  }

  // Platform::NotFound for a missing key.
  const TValue& Get(const TKey& key) const { return entries_.Get(key).second; }
  // An existing key keeps its position; a new key is appended.
  void Set(const TKey& key, TValue value) {
    const int index = IndexOfKey(key);
    if (index >= 0)
      entries_.SetAt(index, Pair(key, std::move(value)));
    else
      Add(key, std::move(value));
  }

  bool ContainsKey(const TKey& key) const { return entries_.Contains(key); }
  bool ContainsPair(const Pair& pair) const
    requires std::equality_comparable<TValue>
  {
    const Pair* found = entries_.Find(pair.first);
    return found != nullptr && found->second == pair.second;
  }

  // True and the value for a present key; false otherwise (value untouched).
  bool TryGetValue(const TKey& key, TValue& value) const {
    const Pair* found = entries_.Find(key);
    if (found == nullptr) return false;
    value = found->second;
    return true;
  }

  // Copies of the keys and the values, in entry order.
  std::vector<TKey> Keys() const { return PairLists::KeysOf(entries_.Items()); }
  std::vector<TValue> Values() const { return PairLists::ValuesOf(entries_.Items()); }

  void Clear() override { entries_.Clear(); }

  // Adds every pair in sequence order; a failure stops at that pair and the
  // earlier ones stay.
  template <class Pairs>
  void AddRange(const Pairs& pairs) {
    for (const auto& [key, value] : pairs) Add(key, value);
  }

  // Copies the entries into the array from the index on.
  void CopyTo(std::span<Pair> array, int index) const {
    if (index < 0 || static_cast<std::size_t>(index) > array.size()) throw ArgumentOutOfRange("index");
    if (array.size() - static_cast<std::size_t>(index) < entries_.Items().size())
      throw NamedArgumentError("The array is too small for the entries.", "array");
    std::copy(entries_.begin(), entries_.end(), array.begin() + index);
  }

  const_iterator begin() const noexcept { return entries_.begin(); }
  const_iterator end() const noexcept { return entries_.end(); }
  Enumerator GetEnumerator() const { return entries_.GetEnumerator(); }

  // Untyped views: a key or value of another type fails with an
  // NamedArgumentError naming the expected type.
  bool UntypedContains(const std::any& key) const override {
    return key.has_value() && IndexOfKey(ConvertKey(key)) >= 0;
  }
  std::any UntypedGet(const std::any& key) const override { return std::any(Get(ConvertKey(key))); }
  void UntypedSet(const std::any& key, const std::any& value) override { Set(ConvertKey(key), ConvertValue(value)); }
  void UntypedAdd(const std::any& key, const std::any& value) override { Add(ConvertKey(key), ConvertValue(value)); }
  void UntypedInsert(int index, const std::any& key, const std::any& value) override {
    Insert(index, ConvertKey(key), ConvertValue(value));
  }
  void UntypedRemove(const std::any& key) override { Remove(ConvertKey(key)); }
  std::any UntypedGetAt(int index) const override { return std::any(GetAt(index)); }
  void UntypedSetAt(int index, const std::any& value) override { SetAt(index, ConvertValue(value)); }
  std::vector<std::any> UntypedKeys() const override { return UntypedValue::ListOf(Keys()); }
  std::vector<std::any> UntypedValues() const override { return UntypedValue::ListOf(Values()); }
  std::unique_ptr<IDictionaryEnumerator> GetDictionaryEnumerator() const override {
    return std::make_unique<DictionaryEntryEnumerator<TKey, TValue>>(*this);
  }

 private:
  static TKey KeyOf(const Pair& pair) { return pair.first; }

  static TKey ConvertKey(const std::any& key) {
    if (!key.has_value()) throw ArgumentMissing("key");
    std::optional<TKey> typed = UntypedValue::As<TKey>(key);
    if (!typed) throw NamedArgumentError(CollectionTexts::KeyTypePrefix + TypeNames::Of<TKey>(), "key");
    return std::move(*typed);
  }

  static TValue ConvertValue(const std::any& value) {
    if (!value.has_value()) {
      if constexpr (AdmitsAbsence<TValue>::value) return TValue{};
      throw ArgumentMissing("value");
    }
    std::optional<TValue> typed = UntypedValue::As<TValue>(value);
    if (!typed) throw NamedArgumentError(CollectionTexts::ValueTypePrefix + TypeNames::Of<TValue>(), "value");
    return std::move(*typed);
  }

  void CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw ArgumentOutOfRange("index", CollectionTexts::IndexRange);
  }

  // The entry storage takes the initial capacity when the first entry comes.
  void ReserveOnFirstUse() {
    if (capacity_ > 0 && Count() == 0) entries_.Reserve(capacity_);
  }

  SelectorKeyedCollection<TKey, Pair> entries_;
  int capacity_;
};

}  // namespace QuarnLib::Toolkit

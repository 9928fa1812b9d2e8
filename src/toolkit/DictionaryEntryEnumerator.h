#pragma once
// Presents a dictionary's typed enumerator of key-value pairs as an untyped
// dictionary-entry enumerator.

#include <any>
#include <utility>

#include "toolkit/KeyedCollection.h"
#include "toolkit/UntypedDictionary.h"

namespace QuarnLib::Toolkit {

template <class K, class V>
class DictionaryEntryEnumerator final : public IDictionaryEnumerator {
 public:
  using TypedEnumerator = typename KeyedCollection<K, std::pair<K, V>>::Enumerator;

  // Takes the dictionary's typed enumerator; the dictionary must outlive it.
  template <class Dictionary>
  explicit DictionaryEntryEnumerator(const Dictionary& dictionary) : typed_(dictionary.GetEnumerator()) {}

  bool MoveNext() override { return typed_.MoveNext(); }
  void Reset() override { typed_.Reset(); }
  void Dispose() override { typed_.Dispose(); }
  DictionaryEntry Entry() const override { return {Key(), Value()}; }
  std::any Key() const override { return std::any(typed_.Current().first); }
  std::any Value() const override { return std::any(typed_.Current().second); }
  std::any Current() const override { return std::any(Entry()); }

 private:
  TypedEnumerator typed_;
};

}  // namespace QuarnLib::Toolkit

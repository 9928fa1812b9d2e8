#pragma once
// The untyped views of the toolkit's dictionaries: keys and values passed as
// std::any (an empty std::any is the absent value), checked and converted to
// the dictionary's types by each implementation.

#include <any>
#include <memory>
#include <vector>

namespace QuarnLib::Toolkit {

struct DictionaryEntry {
  std::any Key;
  std::any Value;
};

// Walks a dictionary's entries as untyped key-value entries. Starts before
// the first entry; MoveNext answers false past the last.
class IDictionaryEnumerator {
 public:
  virtual ~IDictionaryEnumerator() = default;
  virtual bool MoveNext() = 0;
  virtual void Reset() = 0;
  virtual DictionaryEntry Entry() const = 0;
  virtual std::any Key() const = 0;
  virtual std::any Value() const = 0;
  // The entry, as an untyped value holding a DictionaryEntry.
  virtual std::any Current() const = 0;
  virtual void Dispose() = 0;
};

class IUntypedDictionary {
 public:
  virtual ~IUntypedDictionary() = default;
  virtual int Count() const = 0;
  virtual bool UntypedContains(const std::any& key) const = 0;
  virtual std::any UntypedGet(const std::any& key) const = 0;
  virtual void UntypedSet(const std::any& key, const std::any& value) = 0;
  virtual void UntypedAdd(const std::any& key, const std::any& value) = 0;
  virtual void UntypedRemove(const std::any& key) = 0;
  virtual std::vector<std::any> UntypedKeys() const = 0;
  virtual std::vector<std::any> UntypedValues() const = 0;
  virtual void Clear() = 0;
  virtual bool IsReadOnly() const { return false; }
  virtual bool IsFixedSize() const { return false; }
  virtual std::unique_ptr<IDictionaryEnumerator> GetDictionaryEnumerator() const = 0;

 protected:
  IUntypedDictionary() = default;
  IUntypedDictionary(const IUntypedDictionary&) = default;
  IUntypedDictionary& operator=(const IUntypedDictionary&) = default;
};

// The untyped view of a dictionary whose entries also have positions.
class IUntypedOrderedDictionary : public IUntypedDictionary {
 public:
  virtual void UntypedInsert(int index, const std::any& key, const std::any& value) = 0;
  virtual std::any UntypedGetAt(int index) const = 0;
  virtual void UntypedSetAt(int index, const std::any& value) = 0;
  virtual void RemoveAt(int index) = 0;
};

}  // namespace QuarnLib::Toolkit

#pragma once
// Comparer interfaces of the toolkit's collections: an equality comparer
// (equality plus a hash that agrees with it) for keys, and an ordering
// comparer for sorting.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace QuarnLib::Toolkit {

template <class T>
class IEqualityComparer {
 public:
  virtual ~IEqualityComparer() = default;
  virtual bool Equals(const T& x, const T& y) const = 0;
  // Equal values must give equal hash codes.
  virtual std::size_t GetHashCode(const T& value) const = 0;
};

template <class T>
using EqualityComparerPtr = std::shared_ptr<const IEqualityComparer<T>>;

template <class T>
class IComparer {
 public:
  virtual ~IComparer() = default;
  // Negative, zero or positive as x orders before, with or after y.
  virtual int Compare(const T& x, const T& y) const = 0;
};

// A comparison function: negative, zero or positive.
template <class T>
using Comparison = std::function<int(const T&, const T&)>;

// The default ordering of a type: its operator<.
template <class T>
int DefaultCompare(const T& x, const T& y) {
  if (x < y) return -1;
  if (y < x) return 1;
  return 0;
}

template <class T>
class DefaultComparer final : public IComparer<T> {
 public:
  int Compare(const T& x, const T& y) const override { return DefaultCompare(x, y); }
};

// Text keys compared ordinally with ASCII letters folded to one case; other
// characters compare byte for byte.
class OrdinalIgnoreCaseComparer final : public IEqualityComparer<std::string>, public IComparer<std::string> {
 public:
  static std::shared_ptr<const OrdinalIgnoreCaseComparer> Instance();
  bool Equals(const std::string& x, const std::string& y) const override;
  std::size_t GetHashCode(const std::string& value) const override;
  int Compare(const std::string& x, const std::string& y) const override;
};

// Hash and equality functors for standard containers: the comparer when one
// is set, else the key's own std::hash and operator==.
template <class K>
struct ComparerHash {
  EqualityComparerPtr<K> Comparer;
  std::size_t operator()(const K& key) const { return Comparer ? Comparer->GetHashCode(key) : std::hash<K>{}(key); }
};

template <class K>
struct ComparerEqual {
  EqualityComparerPtr<K> Comparer;
  bool operator()(const K& x, const K& y) const { return Comparer ? Comparer->Equals(x, y) : x == y; }
};

}  // namespace QuarnLib::Toolkit

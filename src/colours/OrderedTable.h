// A text-keyed table that keeps insertion order for every enumeration and
// refuses repeated keys. Keys are case-sensitive.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Errors.h"

namespace QuarnLib::ColorPicker {

template <class V>
class OrderedTable {
 public:
  struct Entry {
    std::string Key;
    V Value;
  };

  // Appends an entry; ArgumentError when the key is already there.
  void Add(std::string key, V value) {
    if (index_.count(key) != 0) throw Platform::ArgumentError("repeated key \"" + key + "\"");
    index_.emplace(key, entries_.size());
    entries_.push_back(Entry{std::move(key), std::move(value)});
  }

  // The value of `key`, or null.
  const V* Find(std::string_view key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].Value;
  }

  // The value of `key`; NotFound when it is not there.
  const V& operator[](std::string_view key) const {
    if (const V* value = Find(key)) return *value;
    throw Platform::NotFound("no entry \"" + std::string(key) + "\"");
  }

  bool Contains(std::string_view key) const { return index_.find(key) != index_.end(); }
  std::size_t Count() const { return entries_.size(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.Key);
    return keys;
  }

 private:
  std::vector<Entry> entries_;
  std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace QuarnLib::ColorPicker

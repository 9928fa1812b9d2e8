/*
 * Keeps three process-wide registries: hints by type name, bar item titles by verb, and a single
 * check for unsaved changes. Lookups start from an object, ask the type registry for its type and
 * match that type's name against the hints. Role and DisplayName both go through For, so they see
 * the same hint.
 */
#include "platform/driver/DriverHints.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

#include "platform/TypeRegistry.h"

namespace Platform {

namespace {
std::map<std::string, DriverHint>& Hints() {
  static std::map<std::string, DriverHint> hints;
  return hints;
}
std::multimap<std::string, std::string>& Accessories() {
  static std::multimap<std::string, std::string> titles;
  return titles;
}
std::function<bool(const Object&)>& UnsavedCheck() {
  static std::function<bool(const Object&)> check;
  return check;
}
}  // namespace

void DriverHints::Register(const std::string& typeName, DriverHint hint) { Hints()[typeName] = std::move(hint); }

// The first hint found going up the base types wins whole; its fields are not merged with those of
// a base type's hint. The pointer leads into the map, so Clear leaves it dangling.
const DriverHint* DriverHints::For(const Object& object) {
  for (const TypeEntry* entry = TypeRegistry::App().TypeOf(object); entry; entry = entry->Base()) {
    auto it = Hints().find(entry->Name());
    if (it != Hints().end()) return &it->second;
  }
  return nullptr;
}

std::string DriverHints::Role(const Object& object) {
  const auto* hint = For(object);
  return hint ? hint->Role : std::string();
}

std::string DriverHints::DisplayName(const Object& object) {
  if (const auto* hint = For(object); hint && !hint->DisplayName.empty()) return hint->DisplayName;
  if (const auto* entry = TypeRegistry::App().TypeOf(object)) return entry->Name();
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the raw
  // typeid name is used.
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status),
                                              std::free);
  std::string text = status == 0 && name ? name.get() : typeid(object).name();
  // "Platform::" is ten characters long.
  if (text.rfind("Platform::", 0) == 0) text = text.substr(10);
  return text;
}

void DriverHints::RegisterAccessory(const std::string& verb, const std::string& title) {
  auto [begin, end] = Accessories().equal_range(verb);
  if (std::none_of(begin, end, [&](const auto& entry) { return entry.second == title; }))
    Accessories().emplace(verb, title);
}

std::vector<std::string> DriverHints::AccessoryTitles(const std::string& verb) {
  // The verb's own name comes first, so there is one title even when nothing is registered.
  std::vector<std::string> titles{verb};
  auto [begin, end] = Accessories().equal_range(verb);
  for (auto it = begin; it != end; ++it) titles.push_back(it->second);
  return titles;
}

void DriverHints::RegisterUnsavedCheck(std::function<bool(const Object&)> check) { UnsavedCheck() = std::move(check); }

// Without a registered check the answer is false.
bool DriverHints::HasUnsavedChanges(const Object& screen) { return UnsavedCheck() && UnsavedCheck()(screen); }

void DriverHints::Clear() {
  Hints().clear();
  Accessories().clear();
  UnsavedCheck() = nullptr;
}

}  // namespace Platform

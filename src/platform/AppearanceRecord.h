// Appearance proxies: one record of (class, container class) -> property ->
// value that tests can read. Nothing is applied to new objects.
#pragma once

#include <any>
#include <map>
#include <string>
#include <tuple>

namespace Platform {

class AppearanceRecord {
 public:
  static AppearanceRecord& Shared();

  // Records `value` for `property` of the proxy of `className` (contained
  // in `containerClass`, or "" for any container).
  void Set(const std::string& className, const std::string& containerClass, const std::string& property,
           std::any value);
  bool Has(const std::string& className, const std::string& containerClass, const std::string& property) const;
  // The recorded value; NotFound when absent or of another type.
  template <class T>
  T Get(const std::string& className, const std::string& containerClass, const std::string& property) const;
  std::size_t Count() const { return values_.size(); }
  void Reset() { values_.clear(); }

 private:
  const std::any& Find(const std::string& className, const std::string& containerClass,
                       const std::string& property) const;
  std::map<std::tuple<std::string, std::string, std::string>, std::any> values_;
};

}  // namespace Platform

#include "platform/Errors.h"

namespace Platform {
template <class T>
T AppearanceRecord::Get(const std::string& className, const std::string& containerClass,
                        const std::string& property) const {
  const auto& value = Find(className, containerClass, property);
  if (auto* typed = std::any_cast<T>(&value)) return *typed;
  throw NotFound("the appearance value " + property + " of " + className + " is of another type");
}
}  // namespace Platform

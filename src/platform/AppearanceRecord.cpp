/*
 * Keeps one process-wide map from class name, container class and property name to a value of any
 * type, where setting the same three names again replaces the value.
 */
#include "platform/AppearanceRecord.h"

namespace Platform {

AppearanceRecord& AppearanceRecord::Shared() {
  static AppearanceRecord record;
  return record;
}

void AppearanceRecord::Set(const std::string& className, const std::string& containerClass,
                           const std::string& property, std::any value) {
  values_[{className, containerClass, property}] = std::move(value);
}

bool AppearanceRecord::Has(const std::string& className, const std::string& containerClass,
                           const std::string& property) const {
  return values_.count({className, containerClass, property}) != 0;
}

const std::any& AppearanceRecord::Find(const std::string& className, const std::string& containerClass,
                                       const std::string& property) const {
  auto it = values_.find({className, containerClass, property});
  // The three names must match exactly: a value recorded with "" as its container is not found for
  // a named container.
  if (it == values_.end()) throw NotFound("no appearance value " + property + " for " + className);
  return it->second;
}

}  // namespace Platform

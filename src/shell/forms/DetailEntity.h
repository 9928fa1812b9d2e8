// Reading and writing a form's entity by a row's key: a row map is read and
// written by entry, any other entity (a record) through its member of that
// name. The entity is looked up anew at every call; nothing is cached.
#pragma once

#include <memory>
#include <string>

#include "platform/Object.h"
#include "platform/Value.h"

namespace QuarnLib {

class DetailEntity {
 public:
  // Null for a row map without the key. A record without the member is
  // MemberNotFound, an error of the screen definition.
  static Platform::Value GetValue(const std::shared_ptr<Platform::Object>& entity, const std::string& key);
  // False for a row map without the key; true for a record.
  static bool Holds(const std::shared_ptr<Platform::Object>& entity, const std::string& key);
  static void SetValue(const std::shared_ptr<Platform::Object>& entity, const std::string& key,
                       const Platform::Value& value);
};

}  // namespace QuarnLib

/*
 * Gives forms one way to read and write an entity, whether row map or record. Each accessor tries
 * the row map first, then the record, and throws for anything else.
 */
#include "shell/forms/DetailEntity.h"

#include <nlohmann/json.hpp>

#include "model/RowMap.h"
#include "platform/Errors.h"
#include "platform/Record.h"

namespace QuarnLib {

Platform::Value DetailEntity::GetValue(const std::shared_ptr<Platform::Object>& entity, const std::string& key) {
  if (auto map = std::dynamic_pointer_cast<RowMap>(entity)) {
    Platform::Value value;
    // A missing key and a stored null both read as null; Holds tells them apart.
    return map->Values.TryGetValue(key, value) ? value : Platform::Value();
  }
  if (auto record = std::dynamic_pointer_cast<Platform::Record>(entity)) return Platform::GetMember(*record, key);
  // A null entity fails both casts, so it is told apart here from an entity of the wrong type.
  if (!entity) throw Platform::InvalidOperation("The form has no entity to read " + key + " from");
  throw Platform::InvalidCast("A form's entity must be a record or a row map");
}

bool DetailEntity::Holds(const std::shared_ptr<Platform::Object>& entity, const std::string& key) {
  auto map = std::dynamic_pointer_cast<RowMap>(entity);
  // Anything that is not a row map counts as holding the key, even a null entity.
  return !map || map->Values.ContainsKey(key);
}

void DetailEntity::SetValue(const std::shared_ptr<Platform::Object>& entity, const std::string& key,
                            const Platform::Value& value) {
  if (auto map = std::dynamic_pointer_cast<RowMap>(entity)) {
    map->Values.Set(key, value);
    return;
  }
  if (auto record = std::dynamic_pointer_cast<Platform::Record>(entity)) {
    Platform::SetMember(*record, key, value);
    return;
  }
  if (!entity) throw Platform::InvalidOperation("The form has no entity to write " + key + " to");
  throw Platform::InvalidCast("A form's entity must be a record or a row map");
}

}  // namespace QuarnLib

// The root of every platform and app type that can be named, created by name
// or found in the registry. Owned through std::shared_ptr.
#pragma once

#include <memory>

namespace Platform {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object() = default;
};

// A checked cast: throws InvalidCast when `object` is not a T (null stays null).
template <class T, class U>
std::shared_ptr<T> CheckedCast(const std::shared_ptr<U>& object);

}  // namespace Platform

#include "platform/Errors.h"
#include <typeinfo>

namespace Platform {
template <class T, class U>
std::shared_ptr<T> CheckedCast(const std::shared_ptr<U>& object) {
  if (!object) return nullptr;
  auto cast = std::dynamic_pointer_cast<T>(object);
  if (!cast) throw InvalidCast(std::string("object is not a ") + typeid(T).name());
  return cast;
}
}  // namespace Platform

// Binds an outlet name of a screen's interface to a member of the screen:
// the value must be of the member's type (or none).
#pragma once

#include <memory>
#include <string>

#include "platform/Errors.h"
#include "platform/TypeRegistry.h"

namespace QuarnLib {

template <class Screen, class T>
void BindOutlet(Platform::TypeEntry& entry, const std::string& name, std::shared_ptr<T> Screen::*member) {
  entry.WithOutlet(name, [member, name](Platform::Object& self, const std::shared_ptr<Platform::Object>& value) {
    auto typed = std::dynamic_pointer_cast<T>(value);
    if (value && !typed) throw Platform::InvalidCast("the outlet " + name + " has another type");
    static_cast<Screen&>(self).*member = typed;
  });
}

}  // namespace QuarnLib

// The registrations of the shell's forms, menus, choice lists and tab
// hosts: the types that nodes and forms create by name, their interface
// files, and the driver's hints for menus and tab strips.
#pragma once

namespace Platform {
class TypeRegistry;
}

namespace QuarnLib {

void RegisterFormTypes(Platform::TypeRegistry& registry);

}  // namespace QuarnLib

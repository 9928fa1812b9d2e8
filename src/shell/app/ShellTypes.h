// The shell's registrations with the platform: the types that nodes and the
// platform create by name (application delegate, screens, models, adapters)
// and the interfaces of its screens.
//
// Naming: every class of the shell lives in namespace QuarnLib (one flat
// area), and registers under its own class name.
#pragma once

namespace Platform {
class TypeRegistry;
}

namespace QuarnLib {

void RegisterShellTypes(Platform::TypeRegistry& registry);

}  // namespace QuarnLib

// The registrations of the data tools: the list models and forms that the
// application's nodes name.
#pragma once

namespace Platform {
class TypeRegistry;
}

namespace QuarnLib {

void RegisterToolTypes(Platform::TypeRegistry& registry);

}  // namespace QuarnLib

// Registers the types the database kinds' screens create by name (saved
// connection lists and forms, ...). Called once at start-up (and in test
// set-up), beside the catalogues.
#pragma once

namespace Platform {
class TypeRegistry;
}

namespace QuarnLib {

void RegisterDatabaseTypes(Platform::TypeRegistry& registry);

}  // namespace QuarnLib

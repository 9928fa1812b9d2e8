// The registrations of the kinds' row statement makers, under the type names
// the data tools' table-name rules give, and of the kinds' table-data models.
#pragma once

namespace Platform {
class TypeRegistry;
}

namespace QuarnLib {

void RegisterRowStatementTypes(Platform::TypeRegistry& registry);

}  // namespace QuarnLib

// Registers the Oracle saved-connection list and form. Called once at start-up
// (and in test set-up).
#pragma once

namespace Platform {
class TypeRegistry;
}

namespace QuarnLib {

void RegisterOracleConnectionTypes(Platform::TypeRegistry& registry);

}  // namespace QuarnLib

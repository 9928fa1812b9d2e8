// Registers the Oracle saved-connection list and form, the browser model, the
// query studio actions and the table designer. Called once at start-up
// (and in test set-up).
#pragma once

namespace Platform {
class TypeRegistry;
}

namespace QuarnLib {

void RegisterOracleConnectionTypes(Platform::TypeRegistry& registry);

}  // namespace QuarnLib

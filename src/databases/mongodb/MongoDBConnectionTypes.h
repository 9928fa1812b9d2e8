// Registers the MongoDB saved-connection list and form, and the browser model
// of its tree. Called once at start-up (and in test set-up).
#pragma once

namespace Platform {
class TypeRegistry;
}

namespace QuarnLib {

void RegisterMongoDBConnectionTypes(Platform::TypeRegistry& registry);

}  // namespace QuarnLib

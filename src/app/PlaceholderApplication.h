// The application the executable starts until the shell exists: a delegate
// registered as "AppDelegate" that shows one screen.
#pragma once

namespace Platform {
class TypeRegistry;
}

namespace QuarnApp {

void RegisterPlaceholderTypes(Platform::TypeRegistry& registry);

}  // namespace QuarnApp

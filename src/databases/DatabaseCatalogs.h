// Registers each database kind's node catalogue under the kind's text, so
// that the node factory reaches it through the kind table without naming a
// kind. Called once at start-up (and in test set-up).
#pragma once

namespace QuarnLib {

void RegisterDatabaseCatalogs();

}  // namespace QuarnLib

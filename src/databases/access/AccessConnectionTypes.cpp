/*
 * Registers the Access types under their own type names, so that code asking the registry by name
 * can create them.
 */
#include "databases/access/AccessConnectionTypes.h"

#include "databases/access/AccessConnectionListModel.h"
#include "databases/access/AccessDatabaseBrowserModel.h"
#include "databases/catalog/BrowserModelTypes.h"
#include "databases/connections/SavedConnectionTypes.h"
#include "databases/access/AccessDetailScreenController.h"
#include "databases/access/AccessQueryStudioActions.h"

namespace QuarnLib {

// Call this before the registry is asked for an Access type; the browser model, for one, is
// created by the factory registered here.
void RegisterAccessConnectionTypes(Platform::TypeRegistry& registry) {
  RegisterSavedConnectionTypes<AccessConnectionListModel, AccessDetailScreenController>(registry);
  RegisterBrowserModel<AccessDatabaseBrowserModel>(registry);
  RegisterStudioActions<AccessQueryStudioActions>(registry);
}

}  // namespace QuarnLib

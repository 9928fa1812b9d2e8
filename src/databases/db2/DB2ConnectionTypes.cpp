/*
 * Enters the DB2 classes into the given type registry: the saved-connection grid with its form,
 * the browser model that the DB2 tree's nodes name by text, and the query studio's actions.
 */
#include "databases/db2/DB2ConnectionTypes.h"

#include "databases/catalog/BrowserModelTypes.h"
#include "databases/connections/SavedConnectionTypes.h"
#include "databases/db2/DB2DatabaseBrowserModel.h"
#include "databases/db2/DB2ConnectionListModel.h"
#include "databases/db2/DB2DetailScreenController.h"
#include "databases/db2/DB2QueryStudioActions.h"

namespace QuarnLib {

void RegisterDB2ConnectionTypes(Platform::TypeRegistry& registry) {
  RegisterSavedConnectionTypes<DB2ConnectionListModel, DB2DetailScreenController>(registry);
  RegisterBrowserModel<DB2DatabaseBrowserModel>(registry);
  RegisterStudioActions<DB2QueryStudioActions>(registry);
}

}  // namespace QuarnLib

/*
 * Adds MongoDB's types to the given registry: the saved-connection list with its form, the tree's
 * browser model and the query studio's actions. Nodes name their model by text, so the browser
 * model's registration must precede opening a list.
 */
#include "databases/mongodb/MongoDBConnectionTypes.h"

#include "databases/catalog/BrowserModelTypes.h"
#include "databases/connections/SavedConnectionTypes.h"
#include "databases/mongodb/MongoDBDatabaseBrowserModel.h"
#include "databases/mongodb/MongoDBConnectionListModel.h"
#include "databases/mongodb/MongoDBDetailScreenController.h"
#include "databases/mongodb/MongoDBQueryStudioActions.h"

namespace QuarnLib {

void RegisterMongoDBConnectionTypes(Platform::TypeRegistry& registry) {
  RegisterSavedConnectionTypes<MongoDBConnectionListModel, MongoDBDetailScreenController>(registry);
  RegisterBrowserModel<MongoDBDatabaseBrowserModel>(registry);
  RegisterStudioActions<MongoDBQueryStudioActions>(registry);
}

}  // namespace QuarnLib

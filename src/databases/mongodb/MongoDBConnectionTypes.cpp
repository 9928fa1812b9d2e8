#include "databases/mongodb/MongoDBConnectionTypes.h"

#include "databases/catalog/BrowserModelTypes.h"
#include "databases/connections/SavedConnectionTypes.h"
#include "databases/mongodb/MongoDBDatabaseBrowserModel.h"
#include "databases/mongodb/MongoDBConnectionListModel.h"
#include "databases/mongodb/MongoDBDetailScreenController.h"

namespace QuarnLib {

void RegisterMongoDBConnectionTypes(Platform::TypeRegistry& registry) {
  RegisterSavedConnectionTypes<MongoDBConnectionListModel, MongoDBDetailScreenController>(registry);
  RegisterBrowserModel<MongoDBDatabaseBrowserModel>(registry);
}

}  // namespace QuarnLib

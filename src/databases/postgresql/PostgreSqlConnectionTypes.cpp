/*
 * Registers the PostgreSQL models and screens under their type names, so they can be created by
 * name. The shared helper covers the saved connections' grid and form; the other two get factories
 * here.
 */
#include "databases/postgresql/PostgreSqlConnectionTypes.h"

#include "databases/connections/SavedConnectionTypes.h"
#include "databases/postgresql/PostgreSqlConnectionListModel.h"
#include "databases/postgresql/PostgreSqlCommandHelper.h"
#include "databases/postgresql/PostgreSqlDatabaseBrowserModel.h"
#include "databases/postgresql/PostgreSqlDetailScreenController.h"
#include "platform/TypeRegistry.h"

namespace QuarnLib {

void RegisterPostgreSqlConnectionTypes(Platform::TypeRegistry& registry) {
  RegisterSavedConnectionTypes<PostgreSqlConnectionListModel, PostgreSqlDetailScreenController>(registry);
  // The factory must hand out a shared pointer: RunNodeCommand calls shared_from_this, which
  // throws on an object that no shared pointer owns.
  registry.Register<PostgreSqlDatabaseBrowserModel>(PostgreSqlDatabaseBrowserModel::TypeName, BaseListModel::TypeName)
      .WithFactory([] { return std::make_shared<PostgreSqlDatabaseBrowserModel>(); });
  registry.Register<PostgreSqlCommandHelper>(PostgreSqlCommandHelper::TypeName, QueryStudioActions::TypeName)
      .WithFactory([] { return std::make_shared<PostgreSqlCommandHelper>(); });
}

}  // namespace QuarnLib

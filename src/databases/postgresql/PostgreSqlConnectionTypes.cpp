#include "databases/postgresql/PostgreSqlConnectionTypes.h"

#include "databases/connections/SavedConnectionTypes.h"
#include "databases/postgresql/PostgreSqlConnectionListModel.h"
#include "databases/postgresql/PostgreSqlDetailScreenController.h"

namespace QuarnLib {

void RegisterPostgreSqlConnectionTypes(Platform::TypeRegistry& registry) {
  RegisterSavedConnectionTypes<PostgreSqlConnectionListModel, PostgreSqlDetailScreenController>(registry);
}

}  // namespace QuarnLib

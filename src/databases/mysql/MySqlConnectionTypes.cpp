/*
 * Adds MySQL's types to the given registry: the saved-connection list and form, the browser model,
 * the query studio's actions and the table designer.
 */
#include "databases/mysql/MySqlConnectionTypes.h"

#include "databases/catalog/BrowserModelTypes.h"
#include "databases/connections/SavedConnectionTypes.h"
#include "databases/designer/TableDesignerTypes.h"
#include "databases/mysql/MySqlColumnDetailScreenController.h"
#include "databases/mysql/MySqlDatabaseBrowserModel.h"
#include "databases/mysql/MySqlConnectionListModel.h"
#include "databases/mysql/MySqlDetailScreenController.h"
#include "databases/mysql/MySqlQueryStudioActions.h"
#include "databases/mysql/MySqlTableAddEditScreenController.h"
#include "databases/mysql/MySqlTableColumnsModel.h"

namespace QuarnLib {

void RegisterMySqlConnectionTypes(Platform::TypeRegistry& registry) {
  RegisterSavedConnectionTypes<MySqlConnectionListModel, MySqlDetailScreenController>(registry);
  RegisterBrowserModel<MySqlDatabaseBrowserModel>(registry);
  RegisterStudioActions<MySqlQueryStudioActions>(registry);
  // The designer needs its three types together: the columns model, the table screen and the
  // column form. The template arguments go in that order.
  RegisterTableDesigner<MySqlTableColumnsModel, MySqlTableAddEditScreenController, MySqlColumnDetailScreenController>(
      registry);
}

}  // namespace QuarnLib

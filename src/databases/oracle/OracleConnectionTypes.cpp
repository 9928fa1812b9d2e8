/*
 * Enters the Oracle classes into the type registry through shared templates, one call for each
 * feature. Catalogue nodes refer to models and screens by type name, so a class left out here
 * could not be found under its name.
 */
#include "databases/oracle/OracleConnectionTypes.h"

#include "databases/catalog/BrowserModelTypes.h"
#include "databases/connections/SavedConnectionTypes.h"
#include "databases/designer/TableDesignerTypes.h"
#include "databases/oracle/OracleColumnDetailScreenController.h"
#include "databases/oracle/OracleConnectionListModel.h"
#include "databases/oracle/OracleDatabaseBrowserModel.h"
#include "databases/oracle/OracleDetailScreenController.h"
#include "databases/oracle/OracleQueryStudioActions.h"
#include "databases/oracle/OracleTableAddEditScreenController.h"
#include "databases/oracle/OracleTableColumnsModel.h"

namespace QuarnLib {

void RegisterOracleConnectionTypes(Platform::TypeRegistry& registry) {
  RegisterSavedConnectionTypes<OracleConnectionListModel, OracleDetailScreenController>(registry);
  RegisterBrowserModel<OracleDatabaseBrowserModel>(registry);
  RegisterStudioActions<OracleQueryStudioActions>(registry);
  // The template arguments are the columns model, the table screen and the column form, in that
  // order.
  RegisterTableDesigner<OracleTableColumnsModel, OracleTableAddEditScreenController,
                        OracleColumnDetailScreenController>(registry);
}

}  // namespace QuarnLib

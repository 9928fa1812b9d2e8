#include "databases/oracle/OracleConnectionTypes.h"

#include "databases/catalog/BrowserModelTypes.h"
#include "databases/connections/SavedConnectionTypes.h"
#include "databases/oracle/OracleConnectionListModel.h"
#include "databases/oracle/OracleDatabaseBrowserModel.h"
#include "databases/oracle/OracleDetailScreenController.h"
#include "databases/oracle/OracleQueryStudioActions.h"

namespace QuarnLib {

void RegisterOracleConnectionTypes(Platform::TypeRegistry& registry) {
  RegisterSavedConnectionTypes<OracleConnectionListModel, OracleDetailScreenController>(registry);
  RegisterBrowserModel<OracleDatabaseBrowserModel>(registry);
  RegisterStudioActions<OracleQueryStudioActions>(registry);
}

}  // namespace QuarnLib

#include "databases/oracle/OracleConnectionTypes.h"

#include "databases/connections/SavedConnectionTypes.h"
#include "databases/oracle/OracleConnectionListModel.h"
#include "databases/oracle/OracleDetailScreenController.h"

namespace QuarnLib {

void RegisterOracleConnectionTypes(Platform::TypeRegistry& registry) {
  RegisterSavedConnectionTypes<OracleConnectionListModel, OracleDetailScreenController>(registry);
}

}  // namespace QuarnLib

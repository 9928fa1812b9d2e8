// The DB2 query studio's model: runs go through the DB2 command helper, and so do the grids' row statements.
#pragma once

#include "databases/catalog/ItemCommandStudioActions.h"
#include "databases/db2/DB2CommandHelper.h"

namespace QuarnLib {

class DB2QueryStudioActions : public ItemStatementStudioActions<DB2CommandHelper> {
 public:
  static constexpr const char* TypeName = "DB2QueryStudioActions";
};

}  // namespace QuarnLib

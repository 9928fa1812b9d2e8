// The Oracle query studio's model: runs go through the Oracle command helper, and so do the grids' row statements.
#pragma once

#include "databases/catalog/ItemCommandStudioActions.h"
#include "databases/oracle/OracleCommandHelper.h"

namespace QuarnLib {

class OracleQueryStudioActions : public ItemStatementStudioActions<OracleCommandHelper> {
 public:
  static constexpr const char* TypeName = "OracleQueryStudioActions";
};

}  // namespace QuarnLib

// The MySQL query studio's model: runs go through the MySQL command helper
// against the selected database, and so do the grids' row statements.
#pragma once

#include "databases/catalog/ItemCommandStudioActions.h"
#include "databases/mysql/MySqlBrowserCommandHelper.h"

namespace QuarnLib {

class MySqlQueryStudioActions : public ItemStatementStudioActions<MySqlBrowserCommandHelper> {
 public:
  static constexpr const char* TypeName = "MySqlQueryStudioActions";
};

}  // namespace QuarnLib

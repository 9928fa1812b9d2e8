// The Access query studio's model: runs go through the Access command helper, and so do the grids' row statements.
#pragma once

#include "databases/catalog/ItemCommandStudioActions.h"
#include "databases/access/AccessCommandHelper.h"

namespace QuarnLib {

class AccessQueryStudioActions : public ItemStatementStudioActions<AccessCommandHelper> {
 public:
  static constexpr const char* TypeName = "AccessQueryStudioActions";
};

}  // namespace QuarnLib

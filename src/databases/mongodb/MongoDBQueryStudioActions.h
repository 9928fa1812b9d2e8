// The MongoDB query studio's model: runs go through the MongoDB command helper; the kind runs no row statements.
#pragma once

#include "databases/catalog/ItemCommandStudioActions.h"
#include "databases/mongodb/MongoDBCommandHelper.h"

namespace QuarnLib {

class MongoDBQueryStudioActions : public ItemCommandStudioActions<MongoDBCommandHelper> {
 public:
  static constexpr const char* TypeName = "MongoDBQueryStudioActions";
};

}  // namespace QuarnLib

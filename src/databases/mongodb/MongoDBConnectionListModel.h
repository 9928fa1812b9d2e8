// The grid of the saved MongoDB connections.
#pragma once

#include "databases/connections/SavedConnectionListModel.h"

namespace QuarnLib {

class MongoDBConnectionListModel : public SavedConnectionListModel {
 public:
  static constexpr const char* TypeName = "MongoDBConnectionListModel";

  MongoDBConnectionListModel();
};

}  // namespace QuarnLib

// The grid of the saved PostgreSQL connections.
#pragma once

#include "databases/connections/SavedConnectionListModel.h"

namespace QuarnLib {

class PostgreSqlConnectionListModel : public SavedConnectionListModel {
 public:
  static constexpr const char* TypeName = "PostgreSqlConnectionListModel";

  PostgreSqlConnectionListModel();
};

}  // namespace QuarnLib

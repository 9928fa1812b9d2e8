// The grid of the saved SQL Server connections.
#pragma once

#include "databases/connections/SavedConnectionListModel.h"

namespace QuarnLib {

class SqlServerConnectionListModel : public SavedConnectionListModel {
 public:
  static constexpr const char* TypeName = "SqlServerConnectionListModel";

  SqlServerConnectionListModel();
};

}  // namespace QuarnLib

// The grid of the saved MySQL connections.
#pragma once

#include "databases/connections/SavedConnectionListModel.h"

namespace QuarnLib {

class MySqlConnectionListModel : public SavedConnectionListModel {
 public:
  static constexpr const char* TypeName = "MySqlConnectionListModel";

  MySqlConnectionListModel();
};

}  // namespace QuarnLib

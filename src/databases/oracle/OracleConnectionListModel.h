// The grid of the saved Oracle connections.
#pragma once

#include "databases/connections/SavedConnectionListModel.h"

namespace QuarnLib {

class OracleConnectionListModel : public SavedConnectionListModel {
 public:
  static constexpr const char* TypeName = "OracleConnectionListModel";

  OracleConnectionListModel();
};

}  // namespace QuarnLib

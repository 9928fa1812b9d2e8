// The grid of the saved DB2 connections.
#pragma once

#include "databases/connections/SavedConnectionListModel.h"

namespace QuarnLib {

class DB2ConnectionListModel : public SavedConnectionListModel {
 public:
  static constexpr const char* TypeName = "DB2ConnectionListModel";

  DB2ConnectionListModel();
};

}  // namespace QuarnLib

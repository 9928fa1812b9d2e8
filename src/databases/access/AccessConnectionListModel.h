// The grid of the saved Access connections.
#pragma once

#include "databases/connections/SavedConnectionListModel.h"

namespace QuarnLib {

class AccessConnectionListModel : public SavedConnectionListModel {
 public:
  static constexpr const char* TypeName = "AccessConnectionListModel";

  AccessConnectionListModel();
};

}  // namespace QuarnLib

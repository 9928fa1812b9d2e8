// The form of one saved Oracle connection.
#pragma once

#include <memory>

#include "databases/connections/SavedConnectionDetailScreenController.h"

namespace QuarnLib {

class OracleDetailScreenController : public SavedConnectionDetailScreenController {
 public:
  static constexpr const char* TypeName = "OracleDetailScreenController";

  explicit OracleDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);
};

}  // namespace QuarnLib

// The form of one saved MongoDB connection.
#pragma once

#include <memory>

#include "databases/connections/SavedConnectionDetailScreenController.h"

namespace QuarnLib {

class MongoDBDetailScreenController : public SavedConnectionDetailScreenController {
 public:
  static constexpr const char* TypeName = "MongoDBDetailScreenController";

  explicit MongoDBDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);
};

}  // namespace QuarnLib

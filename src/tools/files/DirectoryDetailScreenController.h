// The folder form: one text row, the new folder's name. An empty name is
// refused here; the list model's save refuses the rest (a bad name, an
// existing folder).
#pragma once

#include <memory>

#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class DirectoryDetailScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_Detail_DirectoryDetailScreenController";
  static constexpr double Width = 300;

  explicit DirectoryDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);

  void UpdateTitle() override;
  Platform::Size PreferredSize() override;
  bool Validate(const std::shared_ptr<Platform::Object>& item) override;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib

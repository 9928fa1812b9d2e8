// The screen of a table's paged rows: the main grid screen, except that a
// model that already holds an answer shows it instead of loading again.
#pragma once

#include "shell/screens/MainGridScreenController.h"

namespace QuarnLib {

class TableDataScreen : public MainGridScreenController {
 public:
  static constexpr const char* TypeName = "TableDataScreen";

  void LoadData() override;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib

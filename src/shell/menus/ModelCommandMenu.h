// The model's own two commands and the remote file browser of the owner's
// level.
#pragma once

#include <string>

#include "shell/menus/MenuProvider.h"

namespace QuarnLib {

class ModelCommandMenu : public MenuProvider<ModelCommandMenu> {
 public:
  using MenuProvider::MenuProvider;
  static constexpr const char* ProviderIconName = "Tools";

 protected:
  void AddEntries() override;
};

}  // namespace QuarnLib

// The palette chooser of a named-colour list: the stored colours first,
// then every built-in palette in the order the palette table has them.
#pragma once

#include <string>

#include "shell/menus/MenuProvider.h"

namespace QuarnLib {

class PaletteMenu : public MenuProvider<PaletteMenu> {
 public:
  using MenuProvider::MenuProvider;
  static constexpr const char* PaletteIconName = "Copy";

 protected:
  void AddEntries() override;
};

}  // namespace QuarnLib

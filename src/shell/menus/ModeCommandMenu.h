// The table menu: first, previous, next and last page, then the filter and
// sort condition lists, of the owner's table-data model. Built for any
// model; without a table-data model its entries fail when they run.
#pragma once

#include <string>

#include "shell/menus/MenuProvider.h"

namespace QuarnLib {

class ModeCommandMenu : public MenuProvider<ModeCommandMenu> {
 public:
  using MenuProvider::MenuProvider;
  static constexpr const char* ModeCommandIcon1 = "Back";
  static constexpr const char* ModeCommandIcon2 = "Previous";
  static constexpr const char* ModeCommandIcon3 = "Next";
  static constexpr const char* ModeCommandIcon4 = "Download";
  static constexpr const char* ModeCommandIcon5 = "Filter";
  static constexpr const char* ModeCommandIcon6 = "Sort";
  // The page moves of the first four entries and the lists of the last two.
  static constexpr int PageMoves[4] = {0, 3, 2, 1};
  static constexpr int ConditionLists[2] = {4, 5};

 protected:
  void AddEntries() override;
};

}  // namespace QuarnLib

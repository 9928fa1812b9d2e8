// The result grid's menu: a new chart over the shown table, the export of
// its rows, and the shown rows mailed as CSV. Each entry closes the menu,
// then acts on the grid's model while the grid is still there.
#pragma once

#include "shell/menus/MenuProvider.h"

namespace QuarnLib {

class QueryResultMenu : public MenuProvider<QueryResultMenu> {
 public:
  using MenuProvider::MenuProvider;
  static constexpr const char* ChartIcon = "Chart";
  static constexpr const char* ExportIcon = "Export";
  static constexpr const char* MailIcon = "Mail";

 protected:
  void AddEntries() override;
};

}  // namespace QuarnLib

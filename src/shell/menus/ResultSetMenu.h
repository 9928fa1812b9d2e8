// One entry per result table of the answer the owner grid shows; choosing one
// shows that table in a grid made anew (choosing the table shown does
// nothing). The model shows a table of its answer, shared with the answer.
#pragma once

#include <string>

#include "shell/menus/MenuProvider.h"

namespace QuarnLib {

class ResultSetMenu : public MenuProvider<ResultSetMenu> {
 public:
  using MenuProvider::MenuProvider;
  // Makes the entry's table the one the model shows.
  void SelectResultTable(const MenuItem& entry);

 protected:
  void AddEntries() override;
};

}  // namespace QuarnLib

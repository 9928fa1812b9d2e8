// A list model that pages a table's rows and keeps its condition lists (the
// table-data model): the table menu moves through the pages (0 first,
// 1 last, 2 next, 3 previous) and opens the condition lists (4 filters,
// 5 sort order); a row statement that ran reloads the page shown.
#pragma once

namespace QuarnLib {

class TableModeTarget {
 public:
  virtual ~TableModeTarget() = default;
  virtual void MovePage(int move) = 0;
  virtual void OpenConditionList(int list) = 0;
  // Requests the page again (the caller forces a new query first when the
  // rows changed).
  virtual void LoadPage(int pageNumber) = 0;
  // The rows changed (a row statement ran, or a refresh): the page shown (the
  // first where none is) is asked for again with a new query. The target is
  // the list model it is mixed into.
  void ReloadPageShown();
};

}  // namespace QuarnLib

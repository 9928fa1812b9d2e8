// What one kind's database browser model does beyond the rows, as data: its
// script command, the lists whose rows it changes, and the table list's
// statement text and view switches where the kind has them. The shared
// KindBrowserModel acts on these texts only.
#pragma once

#include <string_view>

namespace QuarnLib {

struct SqlDialect;

// How the script command travels and where its answer is read.
enum class ScriptForm {
  // A query of [object, owner, command text]; the answer's first row's
  // value of the script column.
  Query,
  // An invoke of [the node's parameter values, command text]; the answer's
  // first data element.
  Invoke,
};

// A list whose selected row's type picks another command text.
struct ScriptCase {
  std::string_view Node;
  std::string_view Column;
  std::string_view Type;
  std::string_view CommandText;
};

struct BrowserKindRule {
  std::string_view ScriptType = {};
  ScriptForm Form = ScriptForm::Query;
  std::string_view ScriptColumn = {};
  // When set, the column is ScriptColumn + this + the command text.
  std::string_view ScriptColumnSeparator = {};
  // The level and column of the script's owner value (query form).
  std::string_view OwnerNode = {};
  std::string_view OwnerColumn = {};
  ScriptCase Case = {};
  // The only list whose rows are added, changed and deleted: elsewhere the
  // selected row is no row of a table and has no key values.
  std::string_view RowList = {};
  // The table list (empty: the kind has no table-list commands), its
  // table column, designer node and the parts of its statement text.
  std::string_view TableList = {};
  std::string_view TableColumn = {};
  std::string_view TableDesign = {};
  std::string_view DropPrefix = {};
  std::string_view DropSeparator = {};
  std::string_view DropSuffix = {};
  const SqlDialect* Dialect = nullptr;
  // The two related-object lists opened for the selected row (empty: none).
  std::string_view RelatedListA = {};
  std::string_view RelatedListB = {};
  // The result of a DELETE sent from the row list.
  bool DeleteSentResult = false;
};

}  // namespace QuarnLib

// A table's column list as its kind's catalogue answers it (the rule's
// column queries, TableNameRules): the names the field form offers, and the
// columns of the table's primary key. Both wait for the bridge, as the
// editors' other fetches do.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace QuarnLib {

class BaseListModel;
class BaseScreenController;
struct ColumnQuery;

class TableColumnQuery {
 public:
  // Every row's value in the query's ResultColumn; NotFound when the bridge
  // sent no list. `parts` are the table's name parts (TableParts).
  static std::vector<Platform::Value> Values(const ColumnQuery& query, const std::vector<std::string>& parts,
                                             const std::shared_ptr<BaseScreenController>& observer);
  // The names of the columns the catalogue marks as the primary key of the
  // table the model shows; empty when the kind's catalogue tells no key or
  // the table's name is not known.
  static std::set<std::string> KeyColumns(BaseListModel& model);
  // A key mark: a true flag, a "yes" or "true" text in any letter case, or a
  // key position above 0.
  static bool IsKeyMark(const Platform::Value& value);
};

}  // namespace QuarnLib

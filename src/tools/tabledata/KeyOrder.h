// The order of a table's pages when the user set no sort order: by the
// table's key fields (its form fields marked as key, in the form's order),
// ascending. The bridge reads a table without an order, so a server that
// moves a changed row (PostgreSQL writes a new version of it) would otherwise
// move it to the end of the grid. The key travels as the page request's sort
// conditions, built and quoted by the bridge as the user's own sorts are.
#pragma once

#include <vector>

#include "records/SortCondition.h"

namespace QuarnLib {

class BaseListModel;
class ResultTable;

class KeyOrder {
 public:
  // One ascending condition per key field; none when the table has no form
  // fields with a key, or when a key field names no column of `shown` (the
  // bridge would refuse the page). The store is only read: no form is made.
  static std::vector<SortCondition> Of(BaseListModel& model, const ResultTable& shown);
};

}  // namespace QuarnLib

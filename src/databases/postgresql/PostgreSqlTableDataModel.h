// The PostgreSQL catalogue's name for the table-data model: the rows of a
// PostgreSQL table page, filter, sort and change exactly as every kind's do.
#pragma once

#include "tools/tabledata/TableDataModel.h"

namespace QuarnLib {

class PostgreSqlTableDataModel : public TableDataModel {
 public:
  static constexpr const char* TypeName = "PostgreSqlTableDataModel";
};

}  // namespace QuarnLib

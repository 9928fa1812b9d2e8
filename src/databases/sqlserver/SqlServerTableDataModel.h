// The SQL Server catalogue's name for the table-data model: the rows of a
// SQL Server table page, filter, sort and change exactly as every kind's do.
#pragma once

#include "tools/tabledata/TableDataModel.h"

namespace QuarnLib {

class SqlServerTableDataModel : public TableDataModel {
 public:
  static constexpr const char* TypeName = "SqlServerTableDataModel";
};

}  // namespace QuarnLib

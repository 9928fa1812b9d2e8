// The list model of the DB2 tree's database lists: the rows of the node's
// query; the list commands come later.
#pragma once

#include "databases/db2/DB2CatalogTexts.h"
#include "databases/catalog/DatabaseListModel.h"

namespace QuarnLib {

class DB2DatabaseBrowserModel : public DatabaseListModel {
 public:
  static constexpr const char* TypeName = DB2CatalogTexts::Types::BrowserModel;
};

}  // namespace QuarnLib

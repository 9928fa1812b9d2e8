// The list model of the MySQL tree's database lists: the rows of the node's
// query; the list commands come later.
#pragma once

#include "databases/mysql/MySqlCatalogTexts.h"
#include "databases/catalog/DatabaseListModel.h"

namespace QuarnLib {

class MySqlDatabaseBrowserModel : public DatabaseListModel {
 public:
  static constexpr const char* TypeName = MySqlCatalogTexts::Types::BrowserModel;
};

}  // namespace QuarnLib

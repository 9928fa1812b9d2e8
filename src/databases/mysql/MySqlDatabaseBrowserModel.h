// The list model of the MySQL tree's database lists. The rows come from the
// list-model base's node query; the list commands come later.
#pragma once

#include "databases/mysql/MySqlCatalogTexts.h"
#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class MySqlDatabaseBrowserModel : public BaseListModel {
 public:
  static constexpr const char* TypeName = MySqlCatalogTexts::Types::BrowserModel;
};

}  // namespace QuarnLib

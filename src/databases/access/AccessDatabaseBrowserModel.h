// The list model of the Access tree's database lists: the rows of the
// node's query; the list commands come later.
#pragma once

#include "databases/catalog/DatabaseListModel.h"
#include "databases/access/AccessCatalogTexts.h"

namespace QuarnLib {

class AccessDatabaseBrowserModel : public DatabaseListModel {
 public:
  static constexpr const char* TypeName = AccessCatalogTexts::Types::BrowserModel;
};

}  // namespace QuarnLib

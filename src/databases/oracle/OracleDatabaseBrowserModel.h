// The list model of the Oracle tree's database lists: the rows of the
// node's query; the list commands come later.
#pragma once

#include "databases/catalog/DatabaseListModel.h"
#include "databases/oracle/OracleCatalogTexts.h"

namespace QuarnLib {

class OracleDatabaseBrowserModel : public DatabaseListModel {
 public:
  static constexpr const char* TypeName = OracleCatalogTexts::Types::BrowserModel;
};

}  // namespace QuarnLib

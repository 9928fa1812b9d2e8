// The list model of the DB2 tree's database lists: the object scripts and
// the rows of the table-row list changed one safe statement at a time.
#pragma once

#include "databases/catalog/KindBrowserModel.h"
#include "databases/db2/DB2CatalogTexts.h"

namespace QuarnLib {

class DB2DatabaseBrowserModel : public KindBrowserModel {
 public:
  static constexpr const char* TypeName = DB2CatalogTexts::Types::BrowserModel;
  static const BrowserKindRule Rule;

  DB2DatabaseBrowserModel() : KindBrowserModel(Rule) {}
};

}  // namespace QuarnLib

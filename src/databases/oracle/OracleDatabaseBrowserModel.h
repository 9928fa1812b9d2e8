// The list model of the Oracle tree's database lists: the object scripts
// (a foreign key's from its own generator), the rows of the table-row list
// changed one safe statement at a time, the table designer and a DROP text
// on the table list, and the two related-object lists of the selected row.
#pragma once

#include "databases/catalog/KindBrowserModel.h"
#include "databases/oracle/OracleCatalogTexts.h"

namespace QuarnLib {

class OracleDatabaseBrowserModel : public KindBrowserModel {
 public:
  static constexpr const char* TypeName = OracleCatalogTexts::Types::BrowserModel;
  static const BrowserKindRule Rule;

  OracleDatabaseBrowserModel() : KindBrowserModel(Rule) {}
};

}  // namespace QuarnLib

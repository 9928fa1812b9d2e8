// The list model of the Access tree's database lists: the object scripts
// (an invoke with the node's parameter values) and the rows of the
// table-row list changed one safe statement at a time.
#pragma once

#include "databases/catalog/KindBrowserModel.h"
#include "databases/access/AccessCatalogTexts.h"

namespace QuarnLib {

class AccessDatabaseBrowserModel : public KindBrowserModel {
 public:
  static constexpr const char* TypeName = AccessCatalogTexts::Types::BrowserModel;
  static const BrowserKindRule Rule;

  AccessDatabaseBrowserModel() : KindBrowserModel(Rule) {}
};

}  // namespace QuarnLib

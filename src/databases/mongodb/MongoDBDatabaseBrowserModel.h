// The list model of the MongoDB tree's lists: the rows of the node's query
// with the commands every kind's lists share (refresh, export, mail,
// search, the other layout; the documents a page at a time from the
// bridge's cached answer, with the filter and sort lists) and the kind's
// query studio. MongoDB has no row statements, so nothing of its own.
#pragma once

#include "databases/catalog/PagedDatabaseListModel.h"
#include "databases/mongodb/MongoDBCatalogTexts.h"

namespace QuarnLib {

class MongoDBDatabaseBrowserModel : public PagedDatabaseListModel {
 public:
  static constexpr const char* TypeName = MongoDBCatalogTexts::Types::BrowserModel;
};

}  // namespace QuarnLib

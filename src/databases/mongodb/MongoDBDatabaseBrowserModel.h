// The list model of the MongoDB tree's lists: the rows of the node's query
// and the list-model base's commands, nothing of its own.
#pragma once

#include "databases/mongodb/MongoDBCatalogTexts.h"
#include "databases/catalog/DatabaseListModel.h"

namespace QuarnLib {

class MongoDBDatabaseBrowserModel : public DatabaseListModel {
 public:
  static constexpr const char* TypeName = MongoDBCatalogTexts::Types::BrowserModel;
};

}  // namespace QuarnLib

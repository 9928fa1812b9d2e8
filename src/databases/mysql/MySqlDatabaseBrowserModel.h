// The list model of the MySQL tree's database lists. Beside the rows of the
// node's query it offers: the script of the selected table, view, routine
// or trigger (the server's own definition, kept in LastAnswer for the
// query studio); on the table list the table designer for a new or the
// selected table and a DROP statement prepared for review (never sent); on
// the table-row list rows added, edited and deleted through the record
// form, each one safe statement run by the grid screen.
#pragma once

#include "databases/catalog/KindBrowserModel.h"
#include "databases/mysql/MySqlCatalogTexts.h"

namespace QuarnLib {

class MySqlDatabaseBrowserModel : public KindBrowserModel {
 public:
  static constexpr const char* TypeName = MySqlCatalogTexts::Types::BrowserModel;
  static const BrowserKindRule Rule;

  MySqlDatabaseBrowserModel() : KindBrowserModel(Rule) {}
};

}  // namespace QuarnLib

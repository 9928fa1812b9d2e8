// The list model of the MySQL tree's database lists. Beside the rows of the
// node's query it offers: the script of the selected table, view, routine
// or trigger (the server's own definition, kept in LastAnswer for the
// query studio); on the table list the table designer for a new or the
// selected table and a DROP statement prepared for review (never sent); on
// the table-row list rows added, edited and deleted through the record
// form, each one safe statement run by the grid screen.
#pragma once

#include <memory>
#include <string>

#include "databases/catalog/DatabaseListModel.h"
#include "databases/mysql/MySqlCatalogTexts.h"

namespace QuarnLib {

class MySqlDatabaseBrowserModel : public DatabaseListModel {
 public:
  static constexpr const char* TypeName = MySqlCatalogTexts::Types::BrowserModel;
  // The parts of the table list's statement text.
  static constexpr const char* DropPrefix = "DROP TABLE ";
  static constexpr const char* DropSeparator = ".";
  static constexpr const char* DropSuffix = ";";

  // The script of the selected object: [object, database, the node's
  // command text]; nothing without a selected row.
  void LoadScript();
  // The column of a script answer for a command text.
  static std::string ScriptColumn(const std::string& commandText);
  // The table list's statement text for the selected table, each name in
  // backticks with backticks doubled.
  std::string DropText();
  // The designer for a new table (add) or the selected one (edit).
  void OpenTableDesign();

  // Table list: the DROP text into LastAnswer (nothing sent); row list: the
  // selected row's DELETE. Always false: the list changes only on reload.
  bool DeleteItem() override;
  void OnAdd() override;
  void OnEdit() override;
  // The row requests, guarded on the row list only.
  bool CanAdd() override;
  bool CanEdit() override;
  bool CanDelete() override;
  // Off the row list there is nothing to store: true. On it the INSERT or
  // UPDATE goes to the grid screen's runner: false.
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen) override;

  // Delete, after the question.
  void OnCode3() override;
  // Query: the kind's query studio.
  void OnCode5() override;
  // Script.
  void OnCode22(const ObjectPtr& sender) override;

 private:
  bool OnTableList() const;
  bool OnRowList() const;
};

}  // namespace QuarnLib

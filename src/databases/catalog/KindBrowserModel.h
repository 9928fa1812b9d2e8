// The list model of a kind's database lists, driven by the kind's
// BrowserKindRule: the script of the selected object (kept in LastAnswer
// for the query studio); on the table-row list rows added, edited and
// deleted through the record form, each one safe statement run by the grid
// screen; on a table list the designer and a DROP text prepared for review
// (never sent); and the related-object lists of the selected row. A table's
// rows page like every paged database list.
#pragma once

#include <memory>
#include <string>

#include "databases/catalog/BrowserKindRule.h"
#include "databases/catalog/PagedDatabaseListModel.h"
#include "platform/Value.h"

namespace QuarnLib {

class KindBrowserModel : public PagedDatabaseListModel {
 public:
  explicit KindBrowserModel(const BrowserKindRule& rule) : rule_(rule) {}

  // The script of the selected object; nothing without a selected row.
  void LoadScript();
  // The table list's statement text for the selected table, each name
  // quoted in the kind's dialect with its quote doubled.
  std::string DropText();
  // The designer for a new table (add) or the selected one (edit), from
  // the table list only.
  void OpenTableDesign();
  // The related-object lists of the selected row.
  void OpenRelatedListA();
  void OpenRelatedListB();

  // Table list: the DROP text into LastAnswer (nothing sent); row list: the
  // selected row's DELETE; elsewhere nothing, false.
  bool DeleteItem() override;
  // Names the table to drop, or the row by its key values.
  std::string DeleteQuestion(int index) override;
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
  // Script.
  void OnCode22(const ObjectPtr& sender) override;
  // The related-object lists.
  void OnCode40() override;
  void OnCode42() override;

 private:
  bool OnRowList() const;
  bool OnTableList() const;
  std::string CommandText();
  std::vector<Platform::Value> InvokeValues();
  void OpenRelatedList(std::string_view node);

  const BrowserKindRule& rule_;
};

}  // namespace QuarnLib

// The list model of the SQL Server database nodes below a saved connection:
// the tab hosts (their rows are the host's sub-nodes), and every list the
// bridge answers: databases, tables, a table's rows and the other object
// lists, with the commands every kind's lists share (refresh, export, mail,
// search, the other layout; a table's rows paged from the bridge's cached
// answer with the filter and sort lists). Beside the rows it runs the
// node's own command on the selected object, two object queries shown in
// the result node, the agent's confirmed job commands, dropping a table
// after a question, opening the table designer, and a table's data rows
// added, edited and deleted through the record form as statements.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "model/protocol/BridgeCommand.h"
#include "databases/catalog/PagedDatabaseListModel.h"

namespace QuarnLib {

class BridgeQueryResponse;
class GridScreenController;
class SqlServerNodeDescriptor;

class SqlServerDatabaseBrowserModel : public PagedDatabaseListModel {
 public:
  static constexpr const char* TypeName = "SqlServerDatabaseBrowserModel";

  // The object statement text: prefix, then the bracketed schema (when not
  // empty) and name. Every prefix opens an N'...' argument, so a name's ']'
  // is doubled for the brackets and its '\'' for the literal.
  static std::string ObjectText(const std::string& prefix, const std::string& schema, const std::string& name);
  // The statement text of a principal (a user or a role): prefix, then the
  // plain name, which the help procedures take without brackets; its '\''
  // is doubled for the literal.
  static std::string PrincipalText(const std::string& prefix, const std::string& name);
  // A name between brackets, its ']' doubled.
  static std::string Bracketed(const std::string& name);

  // Tab hosts: their sub-nodes, each opening its node; every other node:
  // its query's rows (a table's rows a page at a time).
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  void OnRowSelected(int index) override;

  // The node's own command on the selected object; its first answer item is
  // kept for the screen.
  void RunNodeCommand();
  using BaseListModel::RunNodeCommand;
  // The selected object queried into the result node: a database's
  // description, a table's or view's rows, any other object's description.
  void QuerySelectedObject();
  // The object statement of the selected object, queried into the result node.
  void QueryObjectText();
  // The options of the selected database (collation, compatibility level,
  // recovery model, state, access, ...), queried into the result node.
  void QueryDatabaseOptions();
  // The agent's job list: asks, then starts (14) or stops (any other code)
  // the selected job.
  void ConfirmDatabaseCommand(int32_t code);
  // Drops the selected table, or deletes the selected data row with a
  // statement; false in every case (the list reloads when the bridge has
  // answered).
  bool DeleteItem() override;
  // Names the table to drop, or the row by its key values.
  std::string DeleteQuestion(int index) override;
  // The table designer for the selected table (edit) or a new one (add).
  void OpenTableDesign();
  // A data row of the table-rows node is saved as an INSERT (add) or UPDATE
  // (edit) statement and false is answered (the statement runner closes the
  // form once the server took it); every other list saves nothing and
  // answers true.
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen) override;

  // Add and edit: the record form on the table-rows node, the table
  // designer on the table list, nothing elsewhere.
  void OnAdd() override;
  void OnEdit() override;
  // On the table-rows node the table needs a usable form (and edit and
  // delete a selected row) first.
  bool CanAdd() override;
  bool CanEdit() override;
  bool CanDelete() override;
  // Delete asks first.
  void OnCode3() override;
  void OnCode22(const ObjectPtr& sender) override;
  void OnCode23(const ObjectPtr& sender) override;
  void OnCode24(const ObjectPtr& sender) override;
  // The database list's menu (code 25): the selected database described,
  // and its options.
  void ModelCommand1() override;
  void ModelCommand2() override;

 private:
  std::string NodeName() const;
  bool ShowsTabs() const;
  // The schema and name of the selected object as the object statements
  // name it.
  std::pair<std::string, std::string> SelectedObjectName();
  // A row is selected and the table's form has a key.
  bool RowFormUsable();
  // The value of a column on the level that shows `node`, as text (absent
  // when it is no text).
  std::optional<std::string> TextOn(const std::string& node, std::string_view column);
  std::optional<std::string> Database();
  std::shared_ptr<SqlServerNodeDescriptor> SqlServerNode() const;
  // Queries `text` on the database, the answer into the result node.
  void QueryIntoResult(const std::string& text);
  // Keeps the answer and opens the result node for the selected row.
  static void ShowObjectAnswer(const std::weak_ptr<SqlServerDatabaseBrowserModel>& weak,
                               const std::shared_ptr<BridgeQueryResponse>& answer);
  // Keeps the answer's first item for the screen (Query opens it in the
  // studio), shows the screen again and the text while it is in front.
  static BridgeCommand::Completion KeepFirstItem(const std::weak_ptr<SqlServerDatabaseBrowserModel>& weak);
  // Opens `child` for the selected row, the node's own child left as it was.
  void OpenOtherChild(const std::string& child);
  std::weak_ptr<SqlServerDatabaseBrowserModel> Weak();
  std::shared_ptr<GridScreenController> GridScreen();
};

}  // namespace QuarnLib

// The list model of the PostgreSQL database nodes: the databases, schemas,
// the object lists of a schema and of a table, and a table's rows. Beside
// the rows it runs the node's own command on the selected object (its
// script), whose parameters the node describes: [database, the node's
// values, schema, the node's command text].
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

struct ExecutionResult;
class PostgreSqlNodeDescriptor;

class PostgreSqlDatabaseBrowserModel : public BaseListModel {
 public:
  static constexpr const char* TypeName = "PostgreSqlDatabaseBrowserModel";

  // The node's query's rows.
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // A row matches when one of its texts contains the search text.
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  // A row's tile is titled by the node's first identifying column.
  std::shared_ptr<TileItem> GetTileItem(int index) override;

  // A selected row opens the node's child level, when it has one.
  void OnRowSelected(int index) override;

  // The node's own command on the selected row; the answer's script is kept
  // in LastAnswer and shown.
  void RunNodeCommand();
  using BaseListModel::RunNodeCommand;
  // The node command's parameters for the selected row: [database, the
  // values named by ParameterNames (from the mapped ancestor level when the
  // map names the value, else from the selected row), schema, CommandText].
  std::vector<Platform::Value> NodeCommandParameters();
  // Keeps the first table's first script value; false when the answer has
  // none (nothing changes then).
  bool KeepAnswer(const ExecutionResult& result);

  // Rows are added, edited and deleted through the table's row forms, which
  // this list does not offer yet: every list refuses them.
  bool CanAdd() override { return false; }
  bool CanEdit() override { return false; }
  bool CanDelete() override { return false; }

  // Refresh: the node's query runs again.
  void OnCode4() override;
  void OnCode22(const ObjectPtr& sender) override;

 private:
  std::shared_ptr<PostgreSqlNodeDescriptor> Node() const;
  Platform::Value AncestorText(const std::string& node, std::string_view column);
};

}  // namespace QuarnLib

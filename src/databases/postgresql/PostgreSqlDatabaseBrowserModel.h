// The list model of the PostgreSQL database nodes: the databases, schemas,
// the object lists of a schema and of a table, and a table's rows. Beside
// the rows it runs the node's own command on the selected object (its
// script), whose parameters the node describes: [database, the node's
// values, schema, the node's command text]. A node that pages (a table's
// rows) pages through the bridge's cached result with the table's filter
// and sort conditions, and its rows are added, edited and deleted through
// the record form, each change one statement the grid screen runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "databases/catalog/PagedDatabaseListModel.h"

namespace QuarnLib {

struct ExecutionResult;
class PostgreSqlNodeDescriptor;

class PostgreSqlDatabaseBrowserModel : public PagedDatabaseListModel {
 public:
  static constexpr const char* TypeName = "PostgreSqlDatabaseBrowserModel";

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

  // The record form: add once the table has a usable form; edit and delete
  // need a selected row too.
  bool CanAdd() override;
  bool CanEdit() override;
  bool CanDelete() override;
  void OnAdd() override;
  void OnEdit() override;
  // Delete asks first.
  void OnCode3() override;
  // DELETE of the selected row's key; INSERT or UPDATE of the form's row
  // (always false: the statement runner closes the form).
  bool DeleteItem() override;
  // Names the row by its key values.
  std::string DeleteQuestion(int index) override;
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen) override;

  void OnCode22(const ObjectPtr& sender) override;

 private:
  std::shared_ptr<PostgreSqlNodeDescriptor> Node() const;
  Platform::Value AncestorText(const std::string& node, std::string_view column);
};

}  // namespace QuarnLib

// The screen of the SQL Server table designer: the table's name and schema
// above the grid of its columns. A new table takes its schema from a picker
// of the database's schemas; an existing table shows both, not editable.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/screens/GridScreenController.h"

namespace Platform {
class PickerView;
class TextField;
class TypeRegistry;
}  // namespace Platform

namespace QuarnLib {

struct ExecutionResult;

class SqlServerTableAddEditScreenController : public GridScreenController {
 public:
  static constexpr const char* TypeName = "SqlServerTableAddEditScreenController";
  static constexpr const char* NibName = "SqlServerTableAddEditScreen";
  // The schema a new table starts in.
  static constexpr const char* DefaultSchema = "dbo";
  static constexpr double RowHeight = 44;

  SqlServerTableAddEditScreenController();
  ~SqlServerTableAddEditScreenController() override;

  // Outlets.
  std::shared_ptr<Platform::Label> lblSchema;
  std::shared_ptr<Platform::Label> lblTable;
  std::shared_ptr<Platform::View> mainView;
  std::shared_ptr<Platform::View> schemaView;
  std::shared_ptr<Platform::SearchBar> searchBar;
  std::shared_ptr<Platform::View> tableView;
  std::shared_ptr<Platform::View> topView;
  std::shared_ptr<Platform::TextField> txtSchema;
  std::shared_ptr<Platform::TextField> txtTable;

  // The database's schema names; absent until they arrived.
  std::optional<std::vector<std::string>> SchemaList;
  // The schema field's input view, made once.
  std::shared_ptr<Platform::PickerView> SchemaPicker;

  std::string TableName() const;
  void SetTableName(const std::string& name);
  std::string SchemaName() const;
  void SetSchemaName(const std::string& name);

  std::shared_ptr<Platform::View> MainView() override { return mainView; }
  std::shared_ptr<Platform::SearchBar> SearchBar() override { return searchBar; }
  std::shared_ptr<Platform::LayoutConstraint> LabelWidthConstraint() override { return nullptr; }
  std::shared_ptr<Platform::Label> LabelPager() override { return nullptr; }
  // The schema and name fields, so that their keyboards can be put away to
  // reach the toolbar's save.
  std::vector<std::shared_ptr<Platform::TextInputView>> TextInputs() override;

  void ApplyTheme() override;
  // Columns and schemas on the first load; later loads redraw the grid.
  void LoadData() override;
  void LoadSchemas();
  void OnSchemasLoaded(const ExecutionResult& result);
  // Edit: the table's schema, not editable. Add: the default schema and the
  // picker.
  void PrepareSchemaField();
  // Edit: the table's name, not editable.
  void PrepareTableField();
  // 2 for an existing table, 1 for a new one.
  int32_t Mode() const;

  void AfterViewDidLoad() override;
  void ReleaseDesignerOutlets();

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib

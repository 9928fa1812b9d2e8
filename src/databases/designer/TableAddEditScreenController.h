// The screen of the Oracle and MySQL table designers: the table's name in a
// field above the grid of its columns. Opened for the selected table it
// shows that table's name, not editable, under the edit-table title; opened
// for a new table the field is empty and editable, under the new-table
// title. The kinds differ only by their TableDesignKind row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "databases/designer/TableDesignKind.h"
#include "platform/TypeRegistry.h"
#include "shell/screens/GridScreenController.h"

namespace Platform {
class TextField;
}  // namespace Platform

namespace QuarnLib {

class TableAddEditScreenController : public GridScreenController {
 public:
  static constexpr double RowHeight = 44;

  explicit TableAddEditScreenController(const TableDesignKind& kind);
  ~TableAddEditScreenController() override;

  const TableDesignKind& Kind;

  // Outlets.
  std::shared_ptr<Platform::Label> labelTable;
  std::shared_ptr<Platform::View> mainView;
  std::shared_ptr<Platform::SearchBar> searchBar;
  std::shared_ptr<Platform::View> tableView;
  std::shared_ptr<Platform::TextField> textTable;
  std::shared_ptr<Platform::View> topView;

  std::string TableName() const;
  void SetTableName(const std::string& name);
  std::shared_ptr<Platform::TextField> TableField() const { return textTable; }

  std::shared_ptr<Platform::View> MainView() override { return mainView; }
  std::shared_ptr<Platform::SearchBar> SearchBar() override { return searchBar; }
  std::shared_ptr<Platform::LayoutConstraint> LabelWidthConstraint() override { return nullptr; }
  std::shared_ptr<Platform::Label> LabelPager() override { return nullptr; }
  // The name field, so that its keyboard can be put away to reach the
  // toolbar's save.
  std::vector<std::shared_ptr<Platform::TextInputView>> TextInputs() override;

  // The grid's theme, then the table row's container, label and field, and
  // the top view.
  void ApplyTheme() override;
  // Rows held by the model are shown again as they stand (unsaved edits
  // included); otherwise the design query runs.
  void LoadData() override;
  // The bars first, then the title and the name field by the opener's code.
  void BuildActionBar() override;
  void ReleaseDesignerOutlets();

  // Registers a kind's screen type with its outlets, and the shared
  // interface under the kind's layout name.
  template <class KindScreen>
  static void Register(Platform::TypeRegistry& registry, const std::string& typeName, const TableDesignKind& kind) {
    auto& entry = registry.Register<KindScreen>(typeName).WithFactory([] { return std::make_shared<KindScreen>(); });
    BindOutletsAndLayout(entry, kind);
  }

 private:
  static void BindOutletsAndLayout(Platform::TypeEntry& entry, const TableDesignKind& kind);
  void PrepareForOpener();
};

}  // namespace QuarnLib

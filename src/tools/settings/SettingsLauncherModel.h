// The launcher of the settings: rows that open the preferences form (on a
// copy of the live settings), the named colours, the app's files (the folder
// browser, where tapping a file previews it), and the help page in the web
// view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class SettingsLauncherModel : public BaseListModel {
 public:
  static constexpr const char* TypeName = "SettingsLauncherModel";
  // The values of the rows, by which a row is told apart.
  static constexpr const char* PreferencesRow = "Preferences";
  static constexpr const char* ColoursRow = "Colours";
  static constexpr const char* FilesRow = "Files";
  static constexpr const char* HelpRow = "Help";
  // The node the colours row opens.
  static const char* const FixedChildNode;

  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  std::vector<std::string> ColumnTitles() override;
  std::vector<std::string> ColumnKeys() override;
  std::vector<int32_t> ColumnWidths() override;
  // Opening a row runs its operation.
  void OnRowSelected(int index) override;
  void OpenRow(int index);
  void OpenItem(const ObjectPtr& item);

  // The named colours, through the screen's child node.
  void OpenFixedChild();
  // A JSON round-trip copy of the live settings in the preferences form:
  // cancelling the form leaves the live settings untouched.
  void OpenPreferences();
  // The Documents folder in the folder browser (browse mode).
  void OpenFiles();
  // The help page from the resources in the web view.
  void OpenHelp();

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib

/*
 * Fills the type registry with the list models, forms and screens of the data tools under their
 * type names. Classes with a Register method of their own describe themselves; the bridge and
 * chart lists get their name, base type and factory here. The last two steps are not given the
 * registry: the settings nodes are registered, and the application is handed the function that
 * sees to the default colours.
 */
#include "tools/ToolTypes.h"

#include "platform/TypeRegistry.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/lists/ConnectionListBase.h"
#include "tools/BridgeDetailScreenController.h"
#include "tools/BridgeListModel.h"
#include "tools/charts/ChartDetailScreenController.h"
#include "tools/charts/ChartListModel.h"
#include "tools/charts/PlotChartScreenController.h"
#include "tools/colours/ColorDetailScreenController.h"
#include "tools/colours/ColorOptionListModel.h"
#include "tools/colours/ColorPickListModel.h"
#include "tools/colours/ColorScreenController.h"
#include "tools/colours/picker/ColorPickerViewController.h"
#include "tools/export/DetailExportHelper.h"
#include "tools/files/DirectoryDetailScreenController.h"
#include "tools/files/FileBrowserScreenController.h"
#include "tools/files/FileListModel.h"
#include "tools/files/RemoteFileBrowserScreenController.h"
#include "tools/files/RemoteFileListModel.h"
#include "tools/results/QueryResultModel.h"
#include "tools/settings/PreferencesDetailScreenController.h"
#include "tools/settings/SettingsLauncherModel.h"
#include "tools/settings/SettingsNodes.h"
#include "tools/studio/QueryScreenController.h"
#include "tools/studio/QueryStudioActions.h"
#include "tools/studio/QueryStudioScreenController.h"
#include "tools/studio/SqlKeyBoardScreenController.h"
#include "tools/tabledata/FilterDetailScreenController.h"
#include "tools/tabledata/FilterListModel.h"
#include "tools/tabledata/FormFieldDetailScreenController.h"
#include "tools/tabledata/FormFieldListModel.h"
#include "tools/tabledata/SortDetailScreenController.h"
#include "tools/tabledata/SortListModel.h"
#include "tools/tabledata/TableDataModel.h"
#include "tools/tabledata/TableDataScreen.h"
#include "tools/tabledata/TableRowDetailScreenController.h"
#include "tools/web/WebViewScreenController.h"

namespace QuarnLib {

void RegisterToolTypes(Platform::TypeRegistry& registry) {
  ColorPicker::ColorPickerViewController::Register(registry);
  // The second name is the base type's, which this function does not register itself. The factory
  // takes no owner and makes a new model on each call.
  registry.Register<BridgeListModel>(BridgeListModel::TypeName, ConnectionListBase::TypeName).WithFactory([] {
    return std::make_shared<BridgeListModel>();
  });
  // A class that registers itself keeps its base type and factory in its own source, as
  // ChartDetailScreenController does with a factory that takes the owner. A new tool type of this
  // kind still needs its call here.
  BridgeDetailScreenController::Register(registry);
  // Same shape as the bridge list, but with BaseListModel as the named base instead of the
  // connection list.
  registry.Register<ChartListModel>(ChartListModel::TypeName, BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<ChartListModel>();
  });
  ChartDetailScreenController::Register(registry);
  PlotChartScreenController::Register(registry);
  // Files.
  FileListModel::Register(registry);
  RemoteFileListModel::Register(registry);
  FileBrowserScreenController::Register(registry);
  RemoteFileBrowserScreenController::Register(registry);
  DirectoryDetailScreenController::Register(registry);
  // The query studio.
  QueryStudioActions::Register(registry);
  QueryScreenController::Register(registry);
  QueryStudioScreenController::Register(registry);
  SqlKeyBoardScreenController::Register(registry);
  // Export.
  DetailExportHelper::Register(registry);
  // A table's paged rows, its condition lists and its data-entry forms.
  TableDataModel::Register(registry);
  TableDataScreen::Register(registry);
  TableRowDetailScreenController::Register(registry);
  FilterListModel::Register(registry);
  FilterDetailScreenController::Register(registry);
  SortListModel::Register(registry);
  SortDetailScreenController::Register(registry);
  FormFieldListModel::Register(registry);
  FormFieldDetailScreenController::Register(registry);
  // The settings, the named colours, the web page and query results.
  SettingsLauncherModel::Register(registry);
  PreferencesDetailScreenController::Register(registry);
  ColorOptionListModel::Register(registry);
  ColorPickListModel::Register(registry);
  ColorScreenController::Register(registry);
  ColorDetailScreenController::Register(registry);
  WebViewScreenController::Register(registry);
  QueryResultModel::Register(registry);
  // Unlike the calls above, this one is not given the registry, so running the function for a
  // second registry repeats it.
  SettingsNodes::Register();
  // The stored colours exist before the theme looks any up by name.
  QuarnLibApplication::SetSettingsLoadedStep(&ColorOptionListModel::EnsureDefaultColors);
}

}  // namespace QuarnLib

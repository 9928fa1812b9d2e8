/*
 * Shows a fixed list of entries and opens a different screen for each. One constant table supplies
 * the value, title and image of the rows: Load turns it into ChoiceItems, GetTileItem finds the
 * image again by value, and OpenItem picks the operation by the same value. Selecting a row and
 * opening it both end in OpenItem. The openers return quietly when there is no screen to open
 * from.
 */
#include "tools/settings/SettingsLauncherModel.h"

#include <quarn/BuildSettings.h>

#include <nlohmann/json.hpp>

#include "model/store/AppSettings.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "platform/Url.h"
#include "records/TileItem.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/lists/ChoiceItem.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/ShellImages.h"
#include "tools/TableDataExtensions.h"
#include "tools/files/FileBrowserOpeners.h"
#include "tools/settings/PreferencesDetailScreenController.h"
#include "tools/settings/SettingsNodes.h"
#include "tools/settings/SettingsTexts.h"
#include "tools/web/WebViewScreenController.h"

namespace QuarnLib {

const char* const SettingsLauncherModel::FixedChildNode = NodeNames::NamedColorsNode;

namespace {

// Title is a function rather than a text, so the table can be constexpr and the title is looked up
// only when the rows are loaded.
struct LauncherRow {
  const char* Value;
  std::string (*Title)();
  const char* Image;
};

// The order here is the order of the rows. A new entry also needs a branch in OpenItem, or opening
// it does nothing.
constexpr LauncherRow LauncherRows[] = {
    {.Value = SettingsLauncherModel::PreferencesRow, .Title = &SettingsTexts::PreferencesRow,
     .Image = ShellImages::ListImage},
    {.Value = SettingsLauncherModel::ColoursRow, .Title = &SettingsTexts::ColoursRow, .Image = ShellImages::ColorsImage},
    {.Value = SettingsLauncherModel::FilesRow, .Title = &SettingsTexts::FilesRow, .Image = ShellImages::FolderImage},
    {.Value = SettingsLauncherModel::HelpRow, .Title = &SettingsTexts::HelpRow, .Image = ShellImages::QueryImage},
};

// Gives an empty string for an item that is no ChoiceItem or whose value is not a string; that
// equals none of the row values, so such an item opens nothing.
std::string ValueOf(const ObjectPtr& item) {
  auto choice = std::dynamic_pointer_cast<ChoiceItem>(item);
  return choice && choice->Value.is_string() ? choice->Value.get<std::string>() : std::string();
}

}  // namespace

void SettingsLauncherModel::Load(const std::shared_ptr<ChildParameter>&) {
  std::vector<ObjectPtr> rows;
  for (const auto& row : LauncherRows) rows.push_back(std::make_shared<ChoiceItem>(row.Title(), row.Value));
  SetRows(std::move(rows));
}

// An item that is no ChoiceItem gives no tile; a choice whose value is not in the table still gets
// one, without an image.
std::shared_ptr<TileItem> SettingsLauncherModel::GetTileItem(int index) {
  auto choice = std::dynamic_pointer_cast<ChoiceItem>(GetItem(index));
  if (!choice) return nullptr;
  for (const auto& row : LauncherRows)
    if (ValueOf(choice) == row.Value) return std::make_shared<TileItem>(choice->Title, row.Image, choice);
  return std::make_shared<TileItem>(choice->Title, std::nullopt, choice);
}

// The three column lists run in parallel, so a second column needs an entry in each of them.
std::vector<std::string> SettingsLauncherModel::ColumnTitles() { return {SettingsTexts::LauncherTitle()}; }
std::vector<std::string> SettingsLauncherModel::ColumnKeys() { return {"Title"}; }
std::vector<int32_t> SettingsLauncherModel::ColumnWidths() { return {25}; }

void SettingsLauncherModel::OnRowSelected(int index) { OpenRow(index); }

void SettingsLauncherModel::OpenRow(int index) { OpenItem(GetItem(index)); }

void SettingsLauncherModel::OpenItem(const ObjectPtr& item) {
  // The row values differ from each other, so at most one of the tests below holds.
  const std::string value = ValueOf(item);
  if (value == PreferencesRow) OpenPreferences();
  if (value == ColoursRow) OpenFixedChild();
  if (value == FilesRow) OpenFiles();
  if (value == HelpRow) OpenHelp();
}

void SettingsLauncherModel::OpenFixedChild() {
  if (auto screen = Screen()) SettingsNodes::OpenNamedChild(*screen, FixedChildNode);
}

void SettingsLauncherModel::OpenPreferences() {
  auto screen = TableDataExtensions::GridScreen(*this);
  auto application = QuarnLibApplication::Current();
  auto live = application ? application->LiveSettings() : nullptr;
  if (!screen || !live) return;
  screen->ShowDetailScreen(Platform::CopyRecord(*live), PreferencesDetailScreenController::TypeName, false);
}

void SettingsLauncherModel::OpenFiles() {
  if (auto screen = Screen()) FileBrowserOpeners::OpenFolderBrowser(*screen);
}

void SettingsLauncherModel::OpenHelp() {
  auto screen = Screen();
  if (!screen) return;
  auto page = Platform::CheckedCast<WebViewScreenController>(
      BaseScreenController::Create(SettingsNodes::WebViewNode, screen->GetChildParameter()));
  // The page name comes from the text tables, so a language can name its own page. With a resource
  // folder /app/res and the text help.html, this is the file URL of /app/res/help.html. Address
  // and title are set before the push, so the page has both when it appears.
  page->Url = Platform::Url::FileUrl(std::string(QuarnBuild::ResourceDir) + "/" + SettingsTexts::HelpPage()).Text();
  page->DefaultTitle = SettingsTexts::HelpRow();
  screen->Push(page);
}

void SettingsLauncherModel::Register(Platform::TypeRegistry& registry) {
  registry.Register<SettingsLauncherModel>(TypeName, BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<SettingsLauncherModel>();
  });
}

}  // namespace QuarnLib

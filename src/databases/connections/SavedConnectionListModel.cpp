/*
 * Lists one kind's stored connections and carries a chosen one through to an open database tree.
 * Load fills the rows that the column, search and tile methods read. A row tap or the run action
 * meets in OpenItem, then Connect sends the command and OnConnected handles its answer later.
 * Adding goes straight to the form, or first through the remote file browser and OnFilePicked. The
 * connection token is shared by the whole RequestExecutor, so both adding from a file and
 * connecting change it for other commands too.
 */
#include "databases/connections/SavedConnectionListModel.h"

#include <algorithm>

#include "databases/connections/SavedConnectionKind.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "records/FileNode.h"
#include "records/NodeDescriptor.h"
#include "records/TileItem.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/LocalStore.h"
#include "model/validation/TextCompare.h"
#include "platform/Errors.h"
#include "shell/grid/BoolColumnFormatter.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/KindTable.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "toolkit/Utf8Text.h"
#include "tools/TableDataExtensions.h"
#include "tools/TokenAnswer.h"
#include "tools/files/FileBrowserOpeners.h"

namespace QuarnLib {

namespace {

// Counts code points, not bytes, so accented or non-Latin text does not widen a column; absent
// text counts as 0.
int32_t CodePoints(const std::optional<std::string>& text) {
  return text ? static_cast<int32_t>(Toolkit::Utf8Text::CodePoints(*text)) : 0;
}

}  // namespace

SavedConnectionListModel::SavedConnectionListModel(const SavedConnectionKind& kind)
    : StoredRecordListModel({&LocalStore::InsertConnection, &LocalStore::UpdateConnection,
                             &LocalStore::DeleteConnection}),
      kind_(kind) {}

// Title is called without a null check, so each column of a kind must have one, unlike the form
// rows.
std::vector<std::string> SavedConnectionListModel::ColumnTitles() {
  std::vector<std::string> titles;
  for (const auto& column : kind_.Columns) titles.push_back(column.Title().value_or(""));
  return titles;
}

std::vector<std::string> SavedConnectionListModel::ColumnKeys() {
  std::vector<std::string> keys;
  for (const auto& column : kind_.Columns) keys.emplace_back(column.Key);
  return keys;
}

// With hosts "db1" and "server" the longest is 6, so the host column is 7 wide; if every row lacks
// the text, the width is 1.
std::vector<int32_t> SavedConnectionListModel::ColumnWidths() {
  std::vector<int32_t> widths;
  const auto& rows = Rows();
  const bool any = rows && !rows->empty();
  for (const auto& column : kind_.Columns) {
    if (!any || !column.Measured) {
      widths.push_back(column.EmptyWidth);
      continue;
    }
    int32_t longest = 0;
    for (const auto& row : *rows)
      if (auto profile = std::dynamic_pointer_cast<ConnectionProfile>(row))
        longest = std::max(longest, CodePoints((*profile).*column.Measured));
    widths.push_back(longest + 1);
  }
  return widths;
}

// A switch key replaces a base formatter already held under the same key.
ColumnFormatterMap SavedConnectionListModel::ColumnFormatters() {
  ColumnFormatterMap formatters = ConnectionListBase::ColumnFormatters();
  for (const auto& key : kind_.SwitchKeys) formatters[key] = BoolColumnFormatter();
  return formatters;
}

void SavedConnectionListModel::Load(const std::shared_ptr<ChildParameter>&) {
  std::vector<ObjectPtr> rows;
  std::vector<std::string> unreadable;
  // The store collects what it could not read in a separate list, which is told only after the
  // rows are in place.
  for (auto& profile : LocalStore::GetConnections(kind_.Info.Kind, &unreadable)) rows.push_back(profile);
  SetRows(std::move(rows));
  TellUnreadable(unreadable);
}

bool SavedConnectionListModel::Match(const ObjectPtr& item, const std::string& filter) {
  using P = ConnectionProfile;
  return TextContains(item, &P::Name, filter) || TextContains(item, &P::Host, filter) ||
         (kind_.SearchesDatabase && TextContains(item, &P::Database, filter));
}

void SavedConnectionListModel::OnAdd() {
  auto screen = TableDataExtensions::GridScreen(*this);
  if (kind_.PicksFile) {
    // The file browser's listings (and any command until the next connect)
    // run on the login alone; a cancelled pick leaves the token cleared.
    RequestExecutor::ConnectionToken.reset();
    if (screen) PickFile(*screen);
    return;
  }
  if (screen) screen->ShowDetail(NewProfile(), false);
}

// Kind is set before Preset runs, so the preset can read it; a kind without a preset keeps the
// profile's own defaults.
std::shared_ptr<ConnectionProfile> SavedConnectionListModel::NewProfile() const {
  auto profile = std::make_shared<ConnectionProfile>();
  profile->Kind = kind_.Info.Kind;
  if (kind_.Preset) kind_.Preset(*profile);
  return profile;
}

void SavedConnectionListModel::PickFile(GridScreenController& screen) {
  // The callback holds the list weakly, so an open file browser does not keep it alive; a pick
  // that comes after the list is gone, or without a file, is ignored. shared_from_this needs the
  // list to be owned by a shared_ptr.
  std::weak_ptr<SavedConnectionListModel> weak =
      std::static_pointer_cast<SavedConnectionListModel>(shared_from_this());
  FileBrowserOpeners::OpenRemoteFileBrowser(
      screen, FileBrowserMode::Open, std::string(kind_.FileFilter), std::string(),
      [weak](const std::shared_ptr<FileNode>& file) {
        if (auto self = weak.lock(); self && file) self->OnFilePicked(*file);
      },
      kind_.PickTitle ? kind_.PickTitle().value_or("") : "");
}

void SavedConnectionListModel::OnFilePicked(const FileNode& file) {
  auto screen = TableDataExtensions::GridScreen(*this);
  if (!screen) return;
  // Going back to this list's node closes the file browser, and must come before ShowDetail so the
  // form opens on top of the list.
  if (screen->Node && screen->Node->Name) screen->NavigateBack(*screen->Node->Name);
  auto profile = NewProfile();
  // Set after the preset, so these win over its defaults: a file "shop.db" at "/data/shop.db"
  // gives the name "shop.db" and the host "/data/shop.db".
  profile->Name = file.Name;
  profile->Host = file.FullPath;
  screen->ShowDetail(profile, false);
}

void SavedConnectionListModel::OnCode13() {
  // This check comes first because the next line uses the screen and its selected index unguarded.
  if (!TableDataExtensions::CheckSelection(*this)) return;
  OpenItem(GetItem(Screen()->SelectedIndex));
}

std::shared_ptr<TileItem> SavedConnectionListModel::GetTileItem(int index) {
  return TileOf(index, &ConnectionProfile::Name, std::string(kind_.Info.ImageName));
}

// An item that is not a connection profile is ignored, and a true answer from
// AskForUnreadablePassword stops the connect.
void SavedConnectionListModel::OpenItem(const ObjectPtr& item) {
  auto profile = std::dynamic_pointer_cast<ConnectionProfile>(item);
  if (profile && !AskForUnreadablePassword(*profile)) Connect(*profile);
}

void SavedConnectionListModel::Connect(const ConnectionProfile& profile) {
  try {
    auto command = kind_.BuildConnect(std::string(kind_.ConnectType), std::string(BridgeProtocol::ConnectMethod),
                                      profile);
    // The answer may come after the user has left the list; the weak pointer then drops it, and
    // the connection token stays as it was.
    std::weak_ptr<SavedConnectionListModel> weak =
        std::static_pointer_cast<SavedConnectionListModel>(shared_from_this());
    command->SetCallbacks(Screen(), [weak](const ExecutionResult& result) {
      if (auto self = weak.lock()) self->OnConnected(result);
    });
    RequestExecutor::Execute(command);
  } catch (const std::exception& error) {
    // A row tap reaches here outside the command handlers' guard.
    AlertHelper::ShowException(error);
  }
}

void SavedConnectionListModel::OnConnected(const ExecutionResult& result) {
  try {
    auto token = TokenAnswer::TokenOf(result);
    if (!token) return;
    // The token must be in place before the child node opens, since the tree's own commands run on
    // it. If opening throws, the new token stays set.
    RequestExecutor::ConnectionToken = std::move(*token);
    if (auto screen = Screen()) screen->OpenChildNode(false);
  } catch (const std::exception& error) {
    // A completion runs outside the command handlers' guard.
    AlertHelper::ShowException(error);
  }
}

std::string SavedConnectionListModel::DeleteNoun() const { return TextTable::DeleteConnectionNoun(); }

}  // namespace QuarnLib

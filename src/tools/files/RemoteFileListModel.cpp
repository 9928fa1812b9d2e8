/*
 * Loads one folder level through a bridge query and serves its rows to the browser screen. Load
 * sends the node's listing query with the parameters of GetListingParameters, and OnLoaded stores
 * the answer, sets the rows and then tells the screen. Taps go through OpenRow, which either hands
 * a file to the screen's completion or opens the next level. That deeper level finds its path by
 * reading the chosen row back through this model, so it depends on this model and its table still
 * being there.
 */
#include "tools/files/RemoteFileListModel.h"

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "records/ChildParameter.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/FileNode.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "records/TileItem.h"
#include "platform/TypeRegistry.h"
#include "platform/ValueConvert.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/ShellImages.h"
#include "tools/TableDataExtensions.h"
#include "tools/files/FileBrowserOpeners.h"
#include "tools/files/RemoteFileBrowserScreenController.h"
#include "tools/files/RemoteFileDownload.h"

namespace QuarnLib {

namespace {

// Missing and null cells both become the empty text, so callers cannot tell them apart; numbers
// and other values are turned into text.
std::string TextOf(const Platform::Value* value) {
  if (!value || value->is_null()) return "";
  return value->is_string() ? value->get<std::string>() : Platform::ToText(*value);
}

// The first level's parameter is the caller's; a deeper one's is the folder
// row chosen on the level above.
bool IsFirstLevel(const std::shared_ptr<ChildParameter>& parent) {
  // A parent whose node has any other name, or no parent or node at all, counts as the caller's,
  // and the start path is used.
  return !parent || !parent->Node || parent->Node->Name.value_or("") != NodeNames::RemoteFileBrowserNode;
}

}  // namespace

// The parameter method is registered by name with no arguments, so it can be called through the
// registry on an instance of this type.
void RemoteFileListModel::Register(Platform::TypeRegistry& registry) {
  registry.Register<RemoteFileListModel>(TypeName, BaseListModel::TypeName)
      .WithFactory([] { return std::make_shared<RemoteFileListModel>(); })
      .WithMethod(ListingParametersMethod, 0, [](Platform::Object& self, const std::vector<Platform::Value>&) {
        auto parameters = static_cast<RemoteFileListModel&>(self).GetListingParameters();
        return Platform::Value(parameters);
      });
}

std::shared_ptr<RemoteFileBrowserScreenController> RemoteFileListModel::BrowserScreen() const {
  return std::dynamic_pointer_cast<RemoteFileBrowserScreenController>(Screen());
}

// With a start path of "/data" and no proposed name, the first level gives ["/data", ""]. If the
// row chosen above has the path "/data/in", the level below gives ["/data/in", ""]; the start
// path, though passed on to that level, is then ignored.
std::vector<Platform::Value> RemoteFileListModel::GetListingParameters() {
  auto browser = BrowserScreen();
  const std::string second = browser ? browser->ProposedName.value_or("") : "";
  auto parent = browser ? browser->Parent : nullptr;
  if (IsFirstLevel(parent)) return {browser ? browser->StartPath.value_or("") : "", second};
  auto row = std::dynamic_pointer_cast<ResultRowItem>(parent->Item);
  // The model above is held weakly by the parameter. If it or the row is missing, the path is sent
  // as a null value, not as an empty text.
  auto above = std::dynamic_pointer_cast<RemoteFileListModel>(parent->Data.lock());
  return {row && above ? Platform::Value(above->Cell(*row, PathCell)) : Platform::Value(), second};
}

std::string RemoteFileListModel::Cell(const ResultRow& row, const char* name) const {
  return ResultTable ? TextOf(ResultTable->GetValue(row, name)) : "";
}

// The parameter is not used here: GetListingParameters reads the screen's own Parent. A node
// without both the listing type and method loads nothing.
void RemoteFileListModel::Load(const std::shared_ptr<ChildParameter>&) {
  auto screen = Screen();
  auto node = screen ? std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen->Node) : nullptr;
  if (!node || !node->CommandText1 || !node->CommandText2) return;
  Platform::Value options = Platform::Value::object();
  options["PageSize"] = -1;
  auto command = BridgeCommand::CreateTokenQueryCommand(*node->CommandText1, *node->CommandText2,
                                                        GetListingParameters(), options, false);
  // The callback must not keep the model alive, so an answer arriving after the level is closed is
  // dropped. shared_from_this needs the model to be owned by a shared pointer, as the registered
  // factory makes it.
  std::weak_ptr<RemoteFileListModel> weak = std::static_pointer_cast<RemoteFileListModel>(shared_from_this());
  command->SetCallbacks(screen, [weak](const ExecutionResult& result) {
    if (auto self = weak.lock()) self->OnLoaded(result);
  });
  RequestExecutor::Execute(command);
}

void RemoteFileListModel::OnLoaded(const ExecutionResult& result) {
  auto answer = result.QueryAnswer;
  // A failed or missing answer returns before anything is touched, so the rows shown before stay.
  if (!answer || !answer->Success) return;
  DataObject = answer;
  std::vector<ObjectPtr> rows;
  if (!answer->Tables.empty()) {
    // This pointer aims at the first table but shares ownership of the whole answer, so the table
    // stays valid as long as either is held.
    ResultTable = std::shared_ptr<QuarnLib::ResultTable>(answer, &answer->Tables.front());
    rows = ResultRowItem::ItemsOf(ResultTable->Rows);
  }
  SetRows(std::move(rows));
  // The screen is told last, when the table and rows it will read are already in place.
  if (auto screen = TableDataExtensions::GridScreen(*this)) screen->DataLoaded();
}

std::shared_ptr<ResultRowItem> RemoteFileListModel::RowAt(int index) {
  return std::dynamic_pointer_cast<ResultRowItem>(GetItem(index));
}

// An index without a row also gets the folder image, since only an exact file-type text selects
// the other one.
std::string RemoteFileListModel::GetRowImageName(int index) {
  auto row = RowAt(index);
  return row && Cell(*row, TypeCell) == FileTypeText ? ShellImages::ListImage : ShellImages::FolderImage;
}

std::shared_ptr<TileItem> RemoteFileListModel::GetTileItem(int index) {
  auto row = RowAt(index);
  if (!row) return nullptr;
  return std::make_shared<TileItem>(Cell(*row, NameCell), GetRowImageName(index), row);
}

void RemoteFileListModel::OnRowSelected(int index) { OpenRow(index); }

// A file with no completion set does nothing when opened. A folder passes mode, proposed name,
// start path and completion on unchanged, so a file picked several levels down still reaches the
// first caller; the folder's name goes along as the last argument.
void RemoteFileListModel::OpenRow(int index) {
  auto row = RowAt(index);
  auto browser = BrowserScreen();
  if (!row || !browser) return;
  if (auto file = FileAt(index)) {
    if (browser->Completion) browser->Completion(file);
    return;
  }
  FileBrowserOpeners::OpenRemoteFileBrowser(*browser, browser->Mode, browser->ProposedName, browser->StartPath,
                                            browser->Completion, Cell(*row, NameCell));
}

// Null means either no row at this index or a folder, so callers that must tell them apart check
// the row first, as OpenRow does. The type is compared exactly, including case.
std::shared_ptr<FileNode> RemoteFileListModel::FileAt(int index) {
  auto row = RowAt(index);
  if (!row || Cell(*row, TypeCell) != FileTypeText) return nullptr;
  auto node = std::make_shared<FileNode>();
  node->IsDirectory = false;
  node->Name = Cell(*row, NameCell);
  node->FullPath = Cell(*row, PathCell);
  return node;
}

void RemoteFileListModel::OnCode27() { RemoteFileDownload::Start(*this); }

void RemoteFileListModel::OnCode4() {
  if (auto screen = TableDataExtensions::GridScreen(*this)) screen->ReloadData();
}

void RemoteFileListModel::OnCode12() {
  if (auto screen = Screen()) FileBrowserOpeners::CloseBrowser(*screen);
}

}  // namespace QuarnLib

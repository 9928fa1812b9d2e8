/*
 * Lists a folder's entries as grid rows and carries out the grid's commands on them. Load gets the
 * nodes from LocalFiles and stores them as rows, which the other methods fetch by index through
 * NodeAt. Choosing a row leads to OpenRow, which opens a further level for a folder or passes a
 * file to the browser screen's Completion, in save mode by way of SaveToNode. The class adds no
 * fields: folder, mode, completion and selection are read from the screen when needed.
 */
#include "tools/files/FileListModel.h"

#include <algorithm>

#include "records/ChildParameter.h"
#include "records/FileNode.h"
#include "records/NodeDescriptor.h"
#include "records/TileItem.h"
#include "model/validation/TextCompare.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/ShellImages.h"
#include "shell/theme/TextTable.h"
#include "toolkit/Utf8Text.h"
#include "tools/TableDataExtensions.h"
#include "tools/ToolTexts.h"
#include "tools/files/DirectoryDetailScreenController.h"
#include "tools/files/FileBrowserOpeners.h"
#include "tools/files/FileBrowserScreenController.h"
#include "tools/files/FileNameRule.h"
#include "tools/files/FolderBrowseModel.h"
#include "tools/files/LocalFiles.h"
#include "tools/mail/MailHelper.h"

namespace QuarnLib {

namespace {

// The keys repeat FileNode's member names, and FolderKey also selects the formatter, so a renamed
// key has to change for the column and the formatter alike.
constexpr const char* NameKey = "Name";
constexpr const char* PathKey = "FullPath";
constexpr const char* FolderKey = "IsDirectory";
constexpr int32_t TypeWidth = 10;

// Counts code points, not bytes, so "é" stored as two UTF-8 bytes adds one to the width; a missing
// text counts as 0.
int Width(const std::optional<std::string>& text) {
  return text ? static_cast<int>(Toolkit::Utf8Text::CodePoints(*text)) : 0;
}

// Null when there is no parent or its Item is no FileNode. Load and OnAdd then use the Documents
// folder, and Title gives no title.
std::shared_ptr<FileNode> FolderOf(const std::shared_ptr<ChildParameter>& parent) {
  return parent ? std::dynamic_pointer_cast<FileNode>(parent->Item) : nullptr;
}

}  // namespace

// FolderBrowseModel names this class as its base type, so FileListModel is registered first.
void FileListModel::Register(Platform::TypeRegistry& registry) {
  registry.Register<FileListModel>(TypeName, BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<FileListModel>();
  });
  registry.Register<FolderBrowseModel>(FolderBrowseModel::TypeName, TypeName).WithFactory([] {
    return std::make_shared<FolderBrowseModel>();
  });
}

std::vector<std::string> FileListModel::ColumnTitles() {
  return {ToolTexts::NameTitle(), ToolTexts::PathTitle(), ToolTexts::TypeTitle()};
}

std::vector<std::string> FileListModel::ColumnKeys() { return {NameKey, PathKey, FolderKey}; }

// The longest name and the longest path are found separately and may come from different rows.
// Lengths of 12 and 40 give the widths 13, 41 and 10; an empty list gets fixed widths.
std::vector<int32_t> FileListModel::ColumnWidths() {
  if (Count() == 0) return {30, 50, TypeWidth};
  int name = 0, path = 0;
  for (int i = 0; i < Count(); ++i)
    if (auto node = NodeAt(i)) {
      name = std::max(name, Width(node->Name));
      path = std::max(path, Width(node->FullPath));
    }
  return {name + 1, path + 1, TypeWidth};
}

ColumnFormatterMap FileListModel::ColumnFormatters() {
  auto formatters = BaseListModel::ColumnFormatters();
  // The type is tested before the value is read, so a value that is not a boolean is shown as a
  // file.
  formatters[FolderKey] = [](const Platform::Value& value) {
    return value.is_boolean() && value.get<bool>() ? ToolTexts::FolderText() : ToolTexts::FileText();
  };
  return formatters;
}

void FileListModel::Load(const std::shared_ptr<ChildParameter>& parent) {
  auto folder = FolderOf(parent);
  std::vector<ObjectPtr> rows;
  for (auto& node : LocalFiles::GetChildren(folder ? folder : LocalFiles::GetRootNode())) rows.push_back(node);
  SetRows(std::move(rows));
  // The rows are already in place here, so the screen finds the new ones when it is told.
  if (auto screen = TableDataExtensions::GridScreen(*this)) screen->DataLoaded();
}

std::optional<std::string> FileListModel::Title() {
  auto screen = Screen();
  auto folder = FolderOf(screen ? screen->Parent : nullptr);
  return folder ? folder->Name : std::nullopt;
}

std::shared_ptr<FileNode> FileListModel::NodeAt(int index) { return std::dynamic_pointer_cast<FileNode>(GetItem(index)); }

std::string FileListModel::GetRowImageName(int index) {
  auto node = NodeAt(index);
  return node && node->IsDirectory ? ShellImages::FolderImage : ShellImages::ListImage;
}

std::shared_ptr<TileItem> FileListModel::GetTileItem(int index) {
  auto node = NodeAt(index);
  if (!node) return nullptr;
  return std::make_shared<TileItem>(node->Name, GetRowImageName(index), node);
}

// A row's path contains the path of its folder, so searching for part of that folder path matches
// every FileNode row of the level.
bool FileListModel::Match(const ObjectPtr& item, const std::string& filter) {
  auto node = std::dynamic_pointer_cast<FileNode>(item);
  if (!node) return false;
  return ContainsIgnoringCase(node->Name.value_or(""), filter) ||
         ContainsIgnoringCase(node->FullPath.value_or(""), filter);
}

std::string FileListModel::DeleteQuestion(int index) {
  auto node = std::dynamic_pointer_cast<FileNode>(GetItem(index));
  if (!node) return BaseListModel::DeleteQuestion(index);
  return DeleteQuestionNaming(node->IsDirectory ? TextTable::DeleteFolderNoun() : TextTable::DeleteFileNoun(),
                              node->Name.value_or(""));
}

// A saved node without a path matches no row; without that test two nodes lacking a path would
// compare as equal.
bool FileListModel::ShowsSaved(const ObjectPtr& row, const ObjectPtr& saved) {
  auto a = std::dynamic_pointer_cast<FileNode>(row);
  auto b = std::dynamic_pointer_cast<FileNode>(saved);
  return a && b && b->FullPath && a->FullPath == b->FullPath;
}

// The new node carries its parent folder through the form, because SaveItem builds the path from
// Parent and the name entered there. Until then the path is empty.
void FileListModel::OnAdd() {
  auto screen = TableDataExtensions::GridScreen(*this);
  if (!screen) return;
  auto folder = FolderOf(screen->Parent);
  auto node = std::make_shared<FileNode>();
  node->Name = std::string();
  node->FullPath = std::string();
  node->IsDirectory = true;
  node->Parent = folder ? folder : LocalFiles::GetRootNode();
  screen->ShowDetailScreen(node, DirectoryDetailScreenController::TypeName, false);
}

bool FileListModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  auto node = std::dynamic_pointer_cast<FileNode>(item);
  if (!node) return false;
  // Checked before Join, which would throw for the same name; here the user gets a message and the
  // save returns false. The check also rules out a missing name before it is dereferenced below.
  if (!FileNameRule::IsValid(node->Name)) {
    AlertHelper::ShowMessage(ToolTexts::InvalidNameText(), true);
    return false;
  }
  auto parent = node->Parent ? node->Parent : LocalFiles::GetRootNode();
  node->FullPath = FileNameRule::Join(parent->FullPath.value_or(""), *node->Name);
  // False when the folder already exists, after a message, since quiet is false.
  return LocalFiles::CreateDirectory(*node, false);
}

// The result is false only without a screen; a selection that is no FileNode deletes nothing and
// still gives true. A folder with content makes LocalFiles::Delete throw, so true is not reached
// then.
bool FileListModel::DeleteItem() {
  auto screen = Screen();
  if (!screen) return false;
  if (auto node = NodeAt(screen->SelectedIndex)) LocalFiles::Delete(*node);
  return true;
}

void FileListModel::OnCode3() {
  if (CanDelete()) TableDataExtensions::ConfirmDeleteRow(*this);
}

void FileListModel::OnCode4() {
  if (auto screen = TableDataExtensions::GridScreen(*this)) screen->ReloadData();
}

void FileListModel::OnCode12() { CloseList(); }

void FileListModel::OnRowSelected(int index) { OpenRow(index); }

std::shared_ptr<FileBrowserScreenController> FileListModel::BrowserScreen() const {
  return std::dynamic_pointer_cast<FileBrowserScreenController>(Screen());
}

// A folder opens even when no completion is set, whereas a file then does nothing. The next level
// receives this level's mode, proposed name and completion.
void FileListModel::OpenRow(int index) {
  auto node = NodeAt(index);
  auto browser = BrowserScreen();
  if (!node || !browser) return;
  if (node->IsDirectory) {
    FileBrowserOpeners::OpenLocalFileBrowser(*browser, browser->Mode, browser->ProposedName, browser->Completion,
                                             node->Name.value_or(""));
    return;
  }
  if (!browser->Completion) return;
  if (browser->Mode != FileBrowserMode::Save)
    browser->Completion(node);
  else
    SaveToNode(node);
}

// Typed names from SaveButtonPressed and rows chosen in save mode both arrive here. With the
// extension ".png" a typed "plot" is checked as "plot.png", so an existing "plot.png" brings up
// the question.
void FileListModel::SaveToNode(const std::shared_ptr<FileNode>& chosen) {
  auto browser = BrowserScreen();
  if (!browser || !browser->Completion) return;
  // The name is complete before the app's own files are refused and before
  // the overwrite question.
  auto node = browser->CompletedName(chosen);
  if (!LocalFiles::CheckSaveTarget(*node)) return;
  // Copied out of the browser because the question is answered later and the lambda must not
  // depend on the screen still existing then.
  auto completion = browser->Completion;
  if (LocalFiles::Exists(*node)) {
    FileBrowserOpeners::ConfirmReplace([completion, node] { completion(node); });
    return;
  }
  completion(node);
}

void FileListModel::MailSelectedFile() {
  auto screen = Screen();
  if (!screen || !TableDataExtensions::CheckSelection(*this)) return;
  auto node = NodeAt(screen->SelectedIndex);
  if (!node || node->IsDirectory) {
    AlertHelper::ShowMessage(ToolTexts::ChooseFileText(), false);
    return;
  }
  // No bytes means that no regular file is at the path any more, for instance because it was
  // removed after the listing. An empty file still yields bytes, though none in number, and is
  // mailed.
  auto bytes = LocalFiles::ReadText(*node);
  if (!bytes) throw Platform::NotFound("The file is gone: " + node->Name.value_or(""));
  const std::string name = node->Name.value_or("");
  MailHelper::SendMail(name, ToolTexts::FileMailBody(), screen, bytes, name, ToolTexts::MailRecipient());
}

void FileListModel::CloseList() {
  if (auto screen = Screen()) FileBrowserOpeners::CloseBrowser(*screen);
}

}  // namespace QuarnLib

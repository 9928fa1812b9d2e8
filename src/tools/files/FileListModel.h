// The rows of one local file-browser level: the folders, then the files of
// the folder chosen on the level above (the Documents folder on the first
// level). Opening a folder opens the next level; opening a file hands it to
// the caller (save mode asks before an overwrite); add makes a folder in
// the form, delete removes the selected (empty) folder or file after the
// question, mail attaches the selected file to a draft, back leaves every
// browser level at once.
#pragma once

#include <memory>

#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class FileBrowserScreenController;
class FileNode;

class FileListModel : public BaseListModel {
 public:
  static constexpr const char* TypeName = "FileListModel";

  std::vector<std::string> ColumnTitles() override;
  std::vector<std::string> ColumnKeys() override;
  std::vector<int32_t> ColumnWidths() override;
  ColumnFormatterMap ColumnFormatters() override;
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  std::optional<std::string> Title() override;
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  // The name contains the search text, or else the path does (ignoring case).
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  // A new folder in the folder form.
  void OnAdd() override;
  // The folder form's save: the folder is made in the level's folder.
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen) override;
  // The entry at the saved node's path.
  bool ShowsSaved(const ObjectPtr& row, const ObjectPtr& saved) override;
  // Deletes the selected entry (the question came first); true.
  bool DeleteItem() override;
  // Names the file or folder.
  std::string DeleteQuestion(int index) override;
  // Delete: asks first.
  void OnCode3() override;
  // Refresh: the folder is listed again.
  void OnCode4() override;
  // Back: every browser level closes.
  void OnCode12() override;
  // Mail: the selected file as the attachment of a new draft.
  void OnCode9() override { MailSelectedFile(); }
  // A folder or no selection gets a message instead.
  void MailSelectedFile();
  // The row's open button.
  void OnRowSelected(int index) override;

  virtual void OpenRow(int index);
  // Save mode: asks before replacing an existing file, then the completion.
  void SaveToNode(const std::shared_ptr<FileNode>& node);
  std::shared_ptr<FileBrowserScreenController> BrowserScreen() const;
  // Back to the screen that opened the first browser level.
  void CloseList();
  // The folder and file image names.
  std::string GetRowImageName(int index);

  static void Register(Platform::TypeRegistry& registry);

 protected:
  std::shared_ptr<FileNode> NodeAt(int index);
};

}  // namespace QuarnLib

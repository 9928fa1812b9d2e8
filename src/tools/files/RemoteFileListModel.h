// The rows of one remote file-browser level: the bridge's listing of a
// folder (a query of the node's listing type and method with the
// parameters [path, proposed name]). Rows are read by three cells: the
// name, the type (the file-type text marks a file; anything else is a
// folder) and the path. Opening a folder opens the next level with that
// folder's path; opening a file hands a FileNode of it to the caller;
// download saves the selected file's bytes in the local file area.
#pragma once

#include <memory>

#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class FileNode;
class RemoteFileBrowserScreenController;
class ResultRow;
class ResultRowItem;
struct ExecutionResult;

class RemoteFileListModel : public BaseListModel {
 public:
  static constexpr const char* TypeName = "RemoteFileListModel";
  // The cells of a listing row, and the type text of a file.
  static constexpr const char* NameCell = "Name";
  static constexpr const char* TypeCell = "DataType";
  static constexpr const char* PathCell = "FullPath";
  static constexpr const char* FileTypeText = "File";
  // Named by the node's parameter method.
  static constexpr const char* ListingParametersMethod = "GetListingParameters";

  // [path, proposed name]: the first level's start path, a deeper level's
  // folder row chosen above (empty texts when absent).
  std::vector<Platform::Value> GetListingParameters();
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  void OnLoaded(const ExecutionResult& result);
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  std::string GetRowImageName(int index);
  void OnRowSelected(int index) override;
  void OpenRow(int index);
  void OnCode4() override;
  void OnCode12() override;
  // Download: the selected file into the local file area.
  void OnCode27() override;
  std::shared_ptr<RemoteFileBrowserScreenController> BrowserScreen() const;
  // The file of a row (name and remote path); null for a folder row.
  std::shared_ptr<FileNode> FileAt(int index);

  static void Register(Platform::TypeRegistry& registry);

 private:
  std::string Cell(const ResultRow& row, const char* name) const;
  std::shared_ptr<ResultRowItem> RowAt(int index);
};

}  // namespace QuarnLib

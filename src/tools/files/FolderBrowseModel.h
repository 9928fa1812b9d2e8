// The folder-browse level: folders open further levels in browse mode,
// files are previewed; nothing is handed back.
#pragma once

#include "tools/files/FileListModel.h"

namespace QuarnLib {

class FolderBrowseModel : public FileListModel {
 public:
  static constexpr const char* TypeName = "FolderBrowseModel";
  void OpenRow(int index) override;
};

}  // namespace QuarnLib

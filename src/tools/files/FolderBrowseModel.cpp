/*
 * Replaces the list's row action for browsing: a folder pushes another level and a file goes to
 * the preview, with no completion involved.
 */
#include "tools/files/FolderBrowseModel.h"

#include "records/FileNode.h"
#include "records/NodeDescriptor.h"
#include "platform/Errors.h"
#include "shell/nodes/NodeNames.h"
#include "tools/files/FileBrowserScreenController.h"
#include "tools/files/PreviewScreenController.h"

namespace QuarnLib {

void FolderBrowseModel::OpenRow(int index) {
  auto node = NodeAt(index);
  auto screen = Screen();
  if (!node || !screen) return;
  if (node->IsDirectory) {
    auto next = Platform::CheckedCast<FileBrowserScreenController>(
        BaseScreenController::Create(NodeNames::FolderBrowseNode, screen->GetChildParameter()));
    if (!next) throw Platform::InvalidCast("The folder browser's screen must be a file browser");
    next->SetTitle(node->Name.value_or(""));
    if (next->Node) next->Node->Title = node->Name;
    // A new browser screen starts in Save mode, so this must come before the push, or the level
    // would load with the file-name strip showing.
    next->Mode = FileBrowserMode::Browse;
    screen->Push(next);
    return;
  }
  PreviewScreenController::ShowPreview(node->FullPath.value_or(""), *screen);
}

}  // namespace QuarnLib

/*
 * Downloads the selected remote file in two asynchronous steps. Start turns the selection into an
 * invoke command and returns; OnRead later decodes the answer and opens the local browser with a
 * save callback that holds the bytes. Both callbacks hold the remote level weakly, so a level
 * closed meanwhile is not kept alive by them.
 */
#include "tools/files/RemoteFileDownload.h"

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/FileNode.h"
#include "platform/NavigationController.h"
#include "shell/theme/AlertHelper.h"
#include "toolkit/Base64.h"
#include "tools/TableDataExtensions.h"
#include "tools/ToolTexts.h"
#include "tools/files/FileBrowserMode.h"
#include "tools/files/FileBrowserOpeners.h"
#include "tools/files/LocalFiles.h"
#include "tools/files/RemoteFileBrowserScreenController.h"
#include "tools/files/RemoteFileListModel.h"

namespace QuarnLib {

void RemoteFileDownload::Start(RemoteFileListModel& model) {
  auto browser = model.BrowserScreen();
  if (!browser || !TableDataExtensions::CheckSelection(model)) return;
  auto file = model.FileAt(browser->SelectedIndex);
  auto node = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(browser->Node);
  if (!file) {
    AlertHelper::ShowMessage(ToolTexts::ChooseFileText(), false);
    return;
  }
  // The remote read needs the listing's type from the node; without it nothing is sent.
  if (!node || !node->CommandText1) return;
  auto command = BridgeCommand::CreateTokenInvokeCommand(*node->CommandText1, ReadMethodName,
                                                         {file->FullPath.value_or("")}, false);
  std::weak_ptr<RemoteFileBrowserScreenController> weak = browser;
  // The name is copied now, because the selection may have changed by the time the answer arrives.
  const std::string name = file->Name.value_or("");
  command->SetCallbacks(browser, [weak, name](const ExecutionResult& result) {
    if (auto level = weak.lock()) OnRead(level, name, result);
  });
  RequestExecutor::Execute(command);
}

void RemoteFileDownload::OnRead(const std::shared_ptr<RemoteFileBrowserScreenController>& browser,
                                const std::string& name, const ExecutionResult& result) {
  // The content must be a string in the first data element; any other shape ends the download here
  // without opening the browser.
  const auto& answer = result.InvokeAnswer;
  if (!answer || !answer->Success || !answer->Data || answer->Data->empty() || !answer->Data->front().is_string())
    return;
  std::string bytes;
  // Decoding comes before the local browser opens, so the user is never asked where to save
  // content that cannot be decoded.
  try {
    const auto decoded = Toolkit::Base64::Decode(answer->Data->front().get<std::string>());
    bytes.assign(decoded.begin(), decoded.end());
  } catch (...) {
    // An answer that is no Base64 saves nothing.
    AlertHelper::ShowException(std::current_exception());
    return;
  }
  std::weak_ptr<RemoteFileBrowserScreenController> weak = browser;
  auto save = [weak, bytes = std::move(bytes)](const std::shared_ptr<FileNode>& target) {
    // Writing comes first: if it throws, for example on one of the app's own files, neither the
    // return to the remote level nor the saved message happens. If the remote level is gone, the
    // file is still written and reported, and only the return is skipped.
    LocalFiles::WriteBytes(*target, bytes);
    // Back to the remote level the download started from.
    if (auto level = weak.lock())
      if (auto navigation = level->NavigationController()) navigation->PopToViewController(level, true);
    AlertHelper::ShowMessage(
        ToolTexts::FileSaved(target->Name.value_or(""), LocalFiles::ShownFolder(target->FullPath.value_or(""))),
        false);
  };
  FileBrowserOpeners::OpenLocalFileBrowser(*browser, FileBrowserMode::Save, name, std::move(save),
                                           ToolTexts::FilesRootName());
}

}  // namespace QuarnLib

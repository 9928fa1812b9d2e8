// The remote file browser's download: the selected file's bytes are read
// through the bridge (the listing's type, method ReadFile, the file's path;
// the answer is the Base64 of the bytes) and saved where the user picks in
// the local file browser, asked before an overwrite. The save returns to
// the remote level the download started from.
#pragma once

#include <memory>
#include <string>

namespace QuarnLib {

class RemoteFileBrowserScreenController;
class RemoteFileListModel;
struct ExecutionResult;

class RemoteFileDownload {
 public:
  static constexpr const char* ReadMethodName = "ReadFile";

  // A folder, or no selection, gets a message instead.
  static void Start(RemoteFileListModel& model);
  // The bridge's answer: a failed one was shown by the executor; a good one
  // opens the local browser in save mode with the file's name proposed.
  static void OnRead(const std::shared_ptr<RemoteFileBrowserScreenController>& browser, const std::string& name,
                     const ExecutionResult& result);
};

}  // namespace QuarnLib

// Where a finished export goes: the local file browser that picks the place
// to save, the mail composer that takes the file as an attachment, and the
// preview of a saved file (the files and mail tools). Tests may set their
// own.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace QuarnLib {

class OrientationScreenController;
class FileNode;

struct ExportOutlets {
  using FileChosen = std::function<void(const FileNode& file)>;
  // Opens the file browser over `owner` to save a file: the proposed name,
  // the browser's caption, and what runs with the chosen file (never, when
  // the user cancels). Asking before replacing a file is the browser's.
  using OpenFileBrowserFunction = std::function<void(const std::shared_ptr<OrientationScreenController>& owner,
                                                     const std::string& proposedName, const std::string& caption,
                                                     FileChosen chosen)>;
  // Composes a mail with one attachment over `owner`.
  using SendMailFunction = std::function<void(const std::string& subject, const std::string& body,
                                              const std::shared_ptr<OrientationScreenController>& owner,
                                              const std::string& bytes, const std::string& fileName,
                                              const std::string& recipient)>;
  using ShowPreviewFunction =
      std::function<void(const std::string& path, const std::shared_ptr<OrientationScreenController>& owner)>;

  OpenFileBrowserFunction OpenFileBrowser;
  SendMailFunction SendMail;
  ShowPreviewFunction ShowPreview;

  // The outlets in use; Set with an empty member restores that default.
  static const ExportOutlets& Current();
  static void Set(ExportOutlets outlets);
};

}  // namespace QuarnLib

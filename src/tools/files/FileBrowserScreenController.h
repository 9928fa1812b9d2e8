// One folder level of the local file browser: the grid of the folder's
// entries (the main grid screen's search, pager and grid) with a file-name
// strip (caption, field, Save button) that only the save mode shows. The
// mode, the proposed name and the caller's completion pass from level to
// level, so the level where the user picks a file calls the completion the
// caller gave.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/screens/MainGridScreenController.h"
#include "tools/files/FileBrowserMode.h"

namespace Platform {
class Button;
class TextField;
}  // namespace Platform

namespace QuarnLib {

class FileBrowserScreenController : public MainGridScreenController {
 public:
  static constexpr const char* TypeName = "FileBrowserScreenController";
  static constexpr const char* NibName = "FileBrowserScreen";
  static constexpr double FileStripHeight = 40;
  static constexpr int FileNameTag = 50;

  FileBrowserScreenController();
  ~FileBrowserScreenController() override;

  // Outlets of the file strip (the grid's come from the main grid screen).
  std::shared_ptr<Platform::Button> buttonSave;
  std::shared_ptr<Platform::View> fileView;
  std::shared_ptr<Platform::LayoutConstraint> fileViewLayoutConstraint;
  std::shared_ptr<Platform::Label> labelFileName;
  std::shared_ptr<Platform::TextField> txtFileName;

  int32_t Mode = FileBrowserMode::Save;
  // Receives the chosen file; may be absent.
  FileCompletion Completion;
  // Save mode: the field's first text. Remote browser: the listing's
  // second parameter.
  std::optional<std::string> ProposedName;
  // Save mode: a name without an extension gets this one (with its dot)
  // before anything is asked, so the overwrite question names the file that
  // is written; empty adds nothing. Deeper levels keep it.
  std::string SaveExtension;
  // The screen that opened the first level; closing the browser goes back
  // to it (or closes its popup on a pad).
  std::weak_ptr<OrientationScreenController> Opener;

  std::string FileName() const;
  // The node with SaveExtension added to a name that has no extension.
  std::shared_ptr<FileNode> CompletedName(const std::shared_ptr<FileNode>& node) const;
  void SetFileName(const std::string& name);

  // Save: the typed name in this level's folder, after the file-name rule
  // (a name that is a folder is refused too); the model asks before an
  // overwrite.
  void SaveButtonPressed();
  // The folder this level shows: the row chosen on the level above, else
  // the Documents folder.
  std::shared_ptr<FileNode> ShownFolder();

  void ApplyTheme() override;
  void AfterViewDidLoad() override;
  // In save mode the file-name field, so its keyboard has the keyboard bar
  // (hide) and its return key puts the keyboard away.
  std::vector<std::shared_ptr<Platform::TextInputView>> TextInputs() override;
  void ReleaseDesignerOutlets();

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib

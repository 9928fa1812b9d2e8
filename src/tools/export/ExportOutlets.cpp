/*
 * Keeps one set of outlets for the whole process, created from the defaults on first use. The
 * defaults forward to the file browser, mail and preview tools, while Set replaces the set in
 * place. Current returns a reference to that same set, so a reference kept from before a Set sees
 * the new functions.
 */
#include "tools/export/ExportOutlets.h"

#include "records/FileNode.h"
#include "platform/Errors.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/screens/BaseScreenController.h"
#include "tools/files/FileBrowserOpeners.h"
#include "tools/files/PreviewScreenController.h"
#include "tools/mail/MailHelper.h"

namespace QuarnLib {

namespace {

// The list screen that opens the browser: the owner, or the grid under a
// row view.
std::shared_ptr<BaseScreenController> Opener(const std::shared_ptr<OrientationScreenController>& owner) {
  if (auto screen = std::dynamic_pointer_cast<BaseScreenController>(owner)) return screen;
  if (auto form = std::dynamic_pointer_cast<DetailScreenController>(owner))
    if (auto grid = form->Owner()) return grid;
  // Reached by a null owner, an owner of another kind, or a detail form whose Owner() is null, so
  // callers can dereference the result without a check.
  throw Platform::InvalidOperation("The file browser opens from a list screen");
}

ExportOutlets Defaults() {
  return {
      .OpenFileBrowser =
          [](const std::shared_ptr<OrientationScreenController>& owner, const std::string& proposedName,
             const std::string& caption, ExportOutlets::FileChosen chosen) {
            // The pointer Opener returns lives until this call ends, which keeps the screen alive
            // during the call but not after it.
            FileBrowserOpeners::OpenLocalFileBrowser(
                *Opener(owner), FileBrowserMode::Save, proposedName,
                [chosen](const std::shared_ptr<FileNode>& file) {
                  // The callback takes a reference, so a null file has to stop here.
                  if (file) chosen(*file);
                },
                caption);
          },
      .SendMail =
          [](const std::string& subject, const std::string& body,
             const std::shared_ptr<OrientationScreenController>& owner, const std::string& bytes,
             const std::string& fileName, const std::string& recipient) {
            MailHelper::SendMail(subject, body, owner, bytes, fileName, recipient);
          },
      .ShowPreview =
          [](const std::string& path, const std::shared_ptr<OrientationScreenController>& owner) {
            PreviewScreenController::ShowPreview(path, *owner);
          },
  };
}

ExportOutlets& Slot() {
  static ExportOutlets outlets = Defaults();
  return outlets;
}

}  // namespace

const ExportOutlets& ExportOutlets::Current() { return Slot(); }

void ExportOutlets::Set(ExportOutlets outlets) {
  // Gaps are filled from fresh defaults, not from the outlets in use: after a Set with only
  // SendMail, a second Set with only ShowPreview puts the default SendMail back.
  const ExportOutlets defaults = Defaults();
  Slot() = {
      .OpenFileBrowser = outlets.OpenFileBrowser ? outlets.OpenFileBrowser : defaults.OpenFileBrowser,
      .SendMail = outlets.SendMail ? outlets.SendMail : defaults.SendMail,
      .ShowPreview = outlets.ShowPreview ? outlets.ShowPreview : defaults.ShowPreview,
  };
}

}  // namespace QuarnLib

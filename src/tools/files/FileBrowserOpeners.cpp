/*
 * Opens local, remote and folder browsers from a screen and later leads back from them. Opening
 * builds the browser, gives it its mode, completion and opener, and then shows it as a popup or
 * pushes it. Closing relies on the opener stored at that time: it is the screen to return to,
 * however many levels were pushed in between. Without a living opener, the chain of parent
 * parameters is searched instead.
 */
#include "tools/files/FileBrowserOpeners.h"

#include "records/ChildParameter.h"
#include "records/NodeDescriptor.h"
#include "platform/Errors.h"
#include "platform/NavigationController.h"
#include "shell/menus/PopupPlacement.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/theme/TextTable.h"
#include "shell/theme/UIHelper.h"
#include "shell/theme/AlertHelper.h"
#include "tools/ToolTexts.h"
#include "tools/files/FileBrowserScreenController.h"
#include "tools/files/RemoteFileBrowserScreenController.h"

namespace QuarnLib {

namespace {

// Creates the screen registered for the node name and fills in what the openers share. The caller
// sets its own extras afterwards, before the browser is shown.
template <class Browser>
std::shared_ptr<Browser> MakeBrowser(OrientationScreenController& from, const char* nodeName, int32_t mode,
                                     std::optional<std::string> proposedName, FileCompletion completion,
                                     const std::string& title) {
  auto browser = Platform::CheckedCast<Browser>(BaseScreenController::Create(nodeName, from.GetChildParameter()));
  if (!browser) throw Platform::InvalidCast(std::string("The screen of ") + nodeName + " must be a file browser");
  browser->Mode = mode;
  browser->ProposedName = std::move(proposedName);
  browser->Completion = std::move(completion);
  // Deeper levels of the same browser keep the screen that opened the first
  // one, and its save extension; a local browser opened from a remote level
  // returns to that level.
  auto level = dynamic_cast<FileBrowserScreenController*>(&from);
  // The node name decides, not the class: a folder browser level that opens the local file browser
  // counts as a different browser, so it becomes the opener itself.
  const bool sameBrowser = level && level->Node && level->Node->Name == nodeName;
  if (sameBrowser) browser->SaveExtension = level->SaveExtension;
  browser->Opener =
      sameBrowser ? level->Opener : std::static_pointer_cast<OrientationScreenController>(from.shared_from_this());
  // An empty title leaves the node's own title in place.
  if (!title.empty() && browser->Node) browser->Node->Title = title;
  return browser;
}

// A popup on a pad unless a browser of this kind is already on top.
template <class Browser>
void Show(OrientationScreenController& from, const std::shared_ptr<Browser>& browser) {
  auto navigation = from.NavigationController();
  auto top = navigation ? navigation->TopViewController() : nullptr;
  // A further level of the same kind is pushed inside the popup already open, instead of stacking
  // a second popup. Without a navigation controller there is no top screen, so a pad shows a
  // popup.
  if (UIHelper::IsPad() && !std::dynamic_pointer_cast<Browser>(top)) {
    from.ShowPopup(browser,
                   {FileBrowserOpeners::PopupWidth, FileBrowserOpeners::PopupHeightShare * UIHelper::ScreenHeight()}, 0,
                   nullptr, PopupPlacement::FixedAnchor, true, false, false);
    return;
  }
  from.Push(browser);
}

}  // namespace

void FileBrowserOpeners::OpenLocalFileBrowser(OrientationScreenController& from, int32_t mode,
                                              std::optional<std::string> proposedName, FileCompletion completion,
                                              const std::string& title, const std::string& saveExtension) {
  auto browser = MakeBrowser<FileBrowserScreenController>(from, NodeNames::FileBrowserNode, mode,
                                                          std::move(proposedName), std::move(completion), title);
  // Applied after the browser was built, so a given extension overrides the one inherited from the
  // level above, while an empty one keeps it.
  if (!saveExtension.empty()) browser->SaveExtension = saveExtension;
  Show(from, browser);
}

void FileBrowserOpeners::OpenRemoteFileBrowser(OrientationScreenController& from, int32_t mode,
                                               std::optional<std::string> proposedName,
                                               std::optional<std::string> startPath, FileCompletion completion,
                                               const std::string& title) {
  auto browser = MakeBrowser<RemoteFileBrowserScreenController>(from, NodeNames::RemoteFileBrowserNode, mode,
                                                                std::move(proposedName), std::move(completion), title);
  browser->StartPath = std::move(startPath);
  Show(from, browser);
}

void FileBrowserOpeners::OpenFolderBrowser(BaseScreenController& from) {
  auto browser = MakeBrowser<FileBrowserScreenController>(from, NodeNames::FolderBrowseNode, FileBrowserMode::Browse,
                                                          std::nullopt, nullptr, "");
  // Pushed directly, so folder levels don't open as a popup on a pad either.
  from.Push(browser);
}

// Leaves the whole browser from any of its levels, in one of three ways: back to a list screen by
// its node name, back to another kind of opener by closing its popup or popping to it, or, when no
// opener is known, back by the parent chain.
void FileBrowserOpeners::CloseBrowser(BaseScreenController& level) {
  auto browser = dynamic_cast<FileBrowserScreenController*>(&level);
  // The opener is held weakly, so it may be gone by now; that case falls through to the parent
  // search below.
  if (auto opener = browser ? browser->Opener.lock() : nullptr) {
    // A list screen goes back by its node's name, unless it is a browser
    // level itself (its name repeats on the stack).
    auto list = std::dynamic_pointer_cast<BaseScreenController>(opener);
    if (list && !std::dynamic_pointer_cast<FileBrowserScreenController>(opener)) {
      list->NavigateBack(list->Node ? list->Node->Name.value_or("") : "");
      return;
    }
    // Another screen (the plot screen): its popup closes, or every level
    // above it is popped.
    if (opener->OpenPopup()) {
      opener->NavigateBack("");
    } else if (auto navigation = opener->NavigationController()) {
      navigation->PopToViewController(opener, true);
    }
    return;
  }
  const std::string own = level.Node ? level.Node->Name.value_or("") : "";
  auto parameter = level.Parent;
  // Skips each parent with the same node name as this level, since those are levels of the same
  // browser. With parents A, A, B above a level named A, the search ends at B. If the chain runs
  // out, the name passed on is empty.
  while (parameter && parameter->Node && parameter->Node->Name.value_or("") == own)
    parameter = std::dynamic_pointer_cast<ChildParameter>(parameter->Parent.lock());
  level.NavigateBack(parameter && parameter->Node ? parameter->Node->Name.value_or("") : "");
}

void FileBrowserOpeners::ConfirmReplace(std::function<void()> replace) {
  // The replace text serves twice, as the first argument and again as the third. The action is
  // handed to the dialog and not run here.
  AlertHelper::Confirm(ToolTexts::ReplaceText(), ToolTexts::OverwriteText(), ToolTexts::ReplaceText(),
                       TextTable::DeleteCancelText(), std::move(replace));
}

}  // namespace QuarnLib

// Opening the file browsers from a screen. Each opens the first level of
// its browser for the opening screen's child parameter: pushed, or on a pad
// in a popup (unless a browser is already on top, so the further levels go
// into the same popup). The export, chart-image and query-file flows call
// these and get the chosen file through the completion; they close the
// browser levels themselves (NavigateBack with their own node name).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/files/FileBrowserMode.h"

namespace QuarnLib {

class BaseScreenController;
class OrientationScreenController;

class FileBrowserOpeners {
 public:
  static constexpr double PopupWidth = 350;
  static constexpr double PopupHeightShare = 0.7;

  // The local browser over Documents. An empty title keeps the node's.
  // `from` may be any screen (the plot screen saves its picture this way).
  // A save extension is added to a saved name without one before anything
  // is asked (FileBrowserScreenController::SaveExtension).
  static void OpenLocalFileBrowser(OrientationScreenController& from, int32_t mode, std::optional<std::string> proposedName,
                                   FileCompletion completion, const std::string& title,
                                   const std::string& saveExtension = "");
  // The bridge's folders, from `startPath` (the listing's first parameter on
  // the first level; the proposed name is its second).
  static void OpenRemoteFileBrowser(OrientationScreenController& from, int32_t mode, std::optional<std::string> proposedName,
                                    std::optional<std::string> startPath, FileCompletion completion,
                                    const std::string& title);
  // The local folders in browse mode (files are previewed); always pushed.
  static void OpenFolderBrowser(BaseScreenController& from);
  // From inside a browser level: back to the screen that opened the first
  // level of this browser.
  static void CloseBrowser(BaseScreenController& level);
  // Asks before a file of the chosen name is written over ("Replace"), then
  // runs `replace`; Cancel leaves the file as it is.
  static void ConfirmReplace(std::function<void()> replace);
};

}  // namespace QuarnLib

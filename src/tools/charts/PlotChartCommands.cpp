/*
 * Carries out the plot screen's close and save commands. Saving runs in stages: SaveImage opens
 * the file browser and returns, the browser's callback later hands the chosen file to SaveImageTo,
 * and that goes back to the chart, writes the picture and offers a preview. Because the screen may
 * go away between the stages, each one locks its weak pointer again before going on.
 */
#include "tools/charts/PlotChartCommands.h"

#include "platform/Errors.h"
#include "records/FileNode.h"
#include "platform/ViewSnapshot.h"
#include "platform/chart/ChartView.h"
#include "platform/graphics/Image.h"
#include "shell/app/AppUtil.h"
#include "shell/theme/AlertHelper.h"
#include "tools/charts/ChartTexts.h"
#include "tools/charts/PlotChartScreenController.h"
#include "tools/files/FileBrowserOpeners.h"
#include "tools/files/LocalFiles.h"
#include "tools/files/PreviewScreenController.h"

namespace QuarnLib {

bool PlotChartCommands::HandlesCommand(int32_t code) const { return code == CloseCode || code == SaveCode; }

std::string PlotChartCommands::SaveLabel() { return ChartTexts::Get("SavePictureLabel"); }

void PlotChartCommands::RunCommandHandler(int32_t code, const std::shared_ptr<Platform::Object>&) {
  // This catches only what is thrown while the command itself runs. The file browser's callback
  // comes later, outside this block, which is why SaveImageTo has a handler of its own.
  try {
    if (code == CloseCode) CloseChart();
    if (code == SaveCode) SaveImage();
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

void PlotChartCommands::CloseChart() {
  std::weak_ptr<PlotChartScreenController> weak = owner_;
  // The queued work holds the screen weakly, so waiting for the main thread does not keep a closed
  // screen alive.
  AppUtil::RunOnMainThread([weak] {
    if (auto owner = weak.lock()) owner->NavigateBack("");
  });
}

void PlotChartCommands::SaveImage() {
  auto owner = Owner();
  if (!owner) return;
  // Needs this object to be owned by a shared pointer, as CreateCommands makes it. The callback
  // then does nothing once the commands are gone.
  std::weak_ptr<PlotChartCommands> weak = std::static_pointer_cast<PlotChartCommands>(shared_from_this());
  FileBrowserOpeners::OpenLocalFileBrowser(*owner, FileBrowserMode::Save,
                                           owner->Title() + ChartTexts::Get("ImageExtension"),
                                           [weak](const std::shared_ptr<FileNode>& file) {
                                             if (auto self = weak.lock()) self->SaveImageTo(file);
                                           },
                                           "");
}

std::string PlotChartCommands::ChartPng(PlotChartScreenController& owner) {
  // The chart is null until the screen has loaded and built it.
  if (!owner.Chart) throw Platform::InvalidOperation("the chart is not drawn yet");
  auto image = Platform::ViewSnapshot::Take(*owner.Chart, 1);
  const auto png = image->ToPng();
  return std::string(png.begin(), png.end());
}

void PlotChartCommands::SaveImageTo(const std::shared_ptr<FileNode>& file) {
  auto owner = Owner();
  if (!owner) return;
  // Comes before the check for a file, so the user is back on the chart even when none was chosen.
  owner->ReturnToChart();
  if (!file) return;
  try {
    LocalFiles::WriteBytes(*file, ChartPng(*owner));
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
    // Leaves here so that the saved message and the preview offer follow only a completed write.
    return;
  }
  std::weak_ptr<PlotChartScreenController> weakOwner = owner;
  const std::string path = file->FullPath.value_or("");
  AlertHelper::Confirm(ChartTexts::Get("SavedTitle"),
                       ChartTexts::Format("SavedMessage", file->Name.value_or(""), LocalFiles::ShownFolder(path)),
                       ChartTexts::Get("SavedConfirm"),
                       ChartTexts::Get("SavedCancel"), [weakOwner, path] {
                         if (auto owner = weakOwner.lock()) PreviewScreenController::ShowPreview(path, *owner);
                       });
}

}  // namespace QuarnLib

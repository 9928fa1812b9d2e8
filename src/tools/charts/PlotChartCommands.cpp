#include "tools/charts/PlotChartCommands.h"

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/ViewSnapshot.h"
#include "platform/chart/ChartView.h"
#include "platform/graphics/Image.h"
#include "shell/app/AppUtil.h"
#include "shell/theme/AlertHelper.h"
#include "tools/charts/ChartTexts.h"
#include "tools/charts/PlotChartScreenController.h"

namespace QuarnLib {

PlotChartCommands::FileBrowserOpener PlotChartCommands::OpenFileBrowser;
PlotChartCommands::PreviewOpener PlotChartCommands::ShowPreview;

bool PlotChartCommands::HandlesCommand(int32_t code) const { return code == CloseCode || code == SaveCode; }

void PlotChartCommands::RunCommandHandler(int32_t code, const std::shared_ptr<Platform::Object>&) {
  try {
    if (code == CloseCode) CloseChart();
    if (code == SaveCode) SaveImage();
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

void PlotChartCommands::CloseChart() {
  std::weak_ptr<PlotChartScreenController> weak = owner_;
  AppUtil::RunOnMainThread([weak] {
    if (auto owner = weak.lock()) owner->NavigateBack("");
  });
}

void PlotChartCommands::SaveImage() {
  auto owner = Owner();
  if (!owner) return;
  if (!OpenFileBrowser) throw Platform::InvalidOperation("no file browser is available to save the chart");
  std::weak_ptr<PlotChartCommands> weak = std::static_pointer_cast<PlotChartCommands>(shared_from_this());
  OpenFileBrowser(*owner, owner->Title() + ChartTexts::Get("ImageExtension"), [weak](const std::string& path) {
    if (auto self = weak.lock()) self->SaveImageTo(path);
  });
}

std::string PlotChartCommands::ChartPng(PlotChartScreenController& owner) {
  if (!owner.Chart) throw Platform::InvalidOperation("the chart is not drawn yet");
  auto image = Platform::ViewSnapshot::Take(*owner.Chart, 1);
  const auto png = image->ToPng();
  return std::string(png.begin(), png.end());
}

void PlotChartCommands::SaveImageTo(const std::string& path) {
  auto owner = Owner();
  if (!owner) return;
  owner->ReturnToChart();
  try {
    Platform::FileSystem::AtomicWrite(path, ChartPng(*owner));
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
    return;
  }
  std::weak_ptr<PlotChartScreenController> weakOwner = owner;
  AlertHelper::Confirm(ChartTexts::Get("SavedTitle"), ChartTexts::Get("SavedMessage"), ChartTexts::Get("SavedConfirm"),
                       ChartTexts::Get("SavedCancel"), [weakOwner, path] {
                         auto owner = weakOwner.lock();
                         if (owner && ShowPreview) ShowPreview(path, *owner);
                       });
}

}  // namespace QuarnLib

// What the plot screen's action bar calls: close the chart (12) and save it
// as a picture (31). Holds its screen weakly: once the screen is gone every
// command does nothing.
//
// Saving asks where through the local file browser (save mode, the proposed
// name is the screen's title plus ".png"), then SaveImageTo writes the
// picture there and offers to preview it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Object.h"
#include "shell/nodes/CommandTarget.h"

namespace QuarnLib {

class FileNode;
class PlotChartScreenController;

class PlotChartCommands : public Platform::Object, public CommandTarget {
 public:
  static constexpr int32_t CloseCode = 12;
  static constexpr int32_t SaveCode = 31;

  explicit PlotChartCommands(const std::shared_ptr<PlotChartScreenController>& owner) : owner_(owner) {}

  std::shared_ptr<PlotChartScreenController> Owner() const { return owner_.lock(); }

  bool HandlesCommand(int32_t code) const override;
  void RunCommandHandler(int32_t code, const std::shared_ptr<Platform::Object>& sender) override;
  // The save button's label: it saves a picture, not a form.
  static std::string SaveLabel();

  // Back to the screen below, on the main thread.
  void CloseChart();
  void SaveImage();
  // Returns to the chart, writes the chart's picture (PNG, one pixel per
  // point) to the chosen file and asks whether to preview it. A failed write
  // is shown and nothing is offered; no file (none chosen) writes nothing.
  void SaveImageTo(const std::shared_ptr<FileNode>& file);

  // The chart's picture as PNG bytes: its bounds at scale 1.
  static std::string ChartPng(PlotChartScreenController& owner);

 private:
  std::weak_ptr<PlotChartScreenController> owner_;
};

}  // namespace QuarnLib

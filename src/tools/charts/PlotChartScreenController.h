// The chart of one definition's points: a chart view filling the screen's
// main view, with one axis pair and one to three series, and an action bar
// that closes the screen (12) or saves the chart as a picture (31). The
// chart builder makes and pushes it; the chart is built once, on load.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "records/ChartPoint.h"
#include "records/ResultColumn.h"
#include "model/store/ChartDefinition.h"
#include "shell/screens/OrientationScreenController.h"

namespace Platform {
class ChartView;
class LayoutConstraint;
class TypeRegistry;
}  // namespace Platform

namespace QuarnLib {

class CommandTable;
class PlotChartCommands;

class PlotChartScreenController : public OrientationScreenController {
 public:
  static constexpr const char* TypeName = "PlotChartScreenController";
  static constexpr const char* NibName = "PlotChartScreen";

  PlotChartScreenController(std::shared_ptr<ChartDefinition> definition, std::vector<std::shared_ptr<ChartPoint>> points,
                            std::vector<ResultColumn> columns);
  ~PlotChartScreenController() override;

  std::shared_ptr<ChartDefinition> Definition;
  std::vector<std::shared_ptr<ChartPoint>> Points;
  // The resolved columns, X first.
  std::vector<ResultColumn> Columns;
  // Which rows the chart is drawn from, in words (shown under its title).
  std::string Coverage;
  std::vector<int32_t> ActionCodes;
  std::shared_ptr<PlotChartCommands> Commands;
  std::shared_ptr<Platform::ChartView> Chart;
  std::shared_ptr<CommandTable> ActionBar;

  // Outlets.
  std::shared_ptr<Platform::View> mainView;
  std::shared_ptr<Platform::LayoutConstraint> mainViewLeadingConstraint;

  // Closes an open popup, else pops every screen above this one: after a
  // save the user is back on the chart itself.
  void ReturnToChart();

  static void Register(Platform::TypeRegistry& registry);

 protected:
  void AfterViewDidLoad() override;
  // The main view's leading inset follows the safe area (iOS 11 and later).
  void AfterLayoutSubviews() override;
  // The toolbar belongs to the navigation controller: coming back from the
  // file browser, the chart's commands are shown again.
  void AfterViewWillAppear() override;

 private:
  void CreateCommands();
  void BuildChartView();
  // The close and save buttons, the save button labelled as such.
  void ShowActionBar();
};

}  // namespace QuarnLib

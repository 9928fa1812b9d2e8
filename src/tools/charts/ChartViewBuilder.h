// Builds the chart view of a definition over its points: legend shown at
// the definition's placement, one zoom/pan behaviour, the primary axis by the
// X column's type and the grouping, a numerical secondary axis titled with
// the first Y column, and the series of the chart type (one per named Y for
// the cartesian kinds, Y1 only for the slice kinds; an unknown type draws as
// the first). Every series shows its data labels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "records/ChartPoint.h"
#include "records/ResultColumn.h"
#include "platform/Geometry.h"
#include "platform/chart/ChartAxis.h"
#include "platform/chart/ChartSeries.h"

namespace Platform {
class ChartView;
}

namespace QuarnLib {

class ChartDefinition;

class ChartViewBuilder {
 public:
  static std::shared_ptr<Platform::ChartView> Build(const ChartDefinition& definition,
                                                    const std::vector<std::shared_ptr<ChartPoint>>& points,
                                                    const std::vector<ResultColumn>& columns, const Platform::Rect& frame);

  // Kind k for the k-th chart-type name; Column for any other text.
  static Platform::SeriesKind SeriesKindOf(const std::optional<std::string>& chartType);
  // 1, 2, 3 for the three placement names; the kit's default otherwise.
  static int PlacementOf(const std::optional<std::string>& placement);
  static Platform::AxisKind PrimaryAxisKind(const ChartDefinition& definition, const std::vector<ResultColumn>& columns);

 private:
  using Items = std::vector<std::shared_ptr<Platform::Record>>;
  static void AddCartesianSeries(Platform::ChartView& chart, Platform::SeriesKind kind, const ChartDefinition& definition,
                                 const Items& items);
  // Pie and doughnut.
  static void AddSingleSeriesA(Platform::ChartView& chart, Platform::SeriesKind kind, const ChartDefinition& definition,
                               const Items& items);
  // Pyramid and funnel.
  static void AddSingleSeriesB(Platform::ChartView& chart, Platform::SeriesKind kind, const ChartDefinition& definition,
                               const Items& items);
  static void AddSeries(Platform::ChartView& chart, Platform::SeriesKind kind, const Items& items,
                        const std::string& yPath, const std::string& label);
};

}  // namespace QuarnLib

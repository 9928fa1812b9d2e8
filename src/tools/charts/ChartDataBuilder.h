// Turns the rows a screen holds into the points of a chart: resolves the
// definition's X and Y columns by name, groups the rows by X (or by the
// month or year of a date X), aggregates each group's Y values in exact
// decimals and orders the groups ascending. BuildChart then opens the plot
// screen on the points; a failure opens nothing and is shown instead.
#pragma once

#include <memory>
#include <vector>

#include "records/ChartPoint.h"
#include "records/ResultColumn.h"

namespace QuarnLib {

class ChartDefinition;
class OrientationScreenController;
class ResultTable;

class ChartDataBuilder {
 public:
  struct Chart {
    std::vector<std::shared_ptr<ChartPoint>> Points;
    // The X column, then the Y1, Y2 and Y3 columns that are named.
    std::vector<ResultColumn> Columns;
  };

  // The points, or an exception naming what stopped the build (a missing
  // column or cell, a Y that is no number, an X that is no date under a
  // month or year grouping, X values of kinds that cannot be ordered,
  // a decimal overflow).
  static Chart Build(const ResultTable& result, const ChartDefinition& definition);

  // Builds and pushes the plot screen from `presenter`. No table (null), or
  // any failure, is shown with ShowException and opens nothing.
  static void BuildChart(const std::shared_ptr<ResultTable>& result, const ChartDefinition& definition,
                         const std::shared_ptr<OrientationScreenController>& presenter);
};

}  // namespace QuarnLib

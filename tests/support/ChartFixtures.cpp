/*
 * Builds chart inputs in memory from short literals. Positions in the caller's lists become the
 * indexes that tie cells to columns, so the order of the lists matters.
 */
#include "support/ChartFixtures.h"

#include <nlohmann/json.hpp>

namespace QuarnTest {

std::shared_ptr<QuarnLib::ResultTable> ChartTable(const std::vector<std::pair<std::string, std::string>>& columns,
                                                  const std::vector<std::vector<Platform::Value>>& rows) {
  auto table = std::make_shared<QuarnLib::ResultTable>();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    QuarnLib::ResultColumn column;
    // Name and caption get the same text, so a test can look a column up by either.
    column.Name = column.Caption = columns[i].first;
    column.TypeName = columns[i].second;
    column.Index = static_cast<int32_t>(i);
    column.SourceType = QuarnLib::ShownSourceType;
    table->Columns.push_back(column);
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    QuarnLib::ResultRow row;
    row.Index = static_cast<int32_t>(r);
    // Each cell carries its column's position: in row {"a", 5} the 5 gets index 1. A row shorter
    // than the column list simply has no cells for the rest.
    for (std::size_t c = 0; c < rows[r].size(); ++c) row.Cells.emplace_back(static_cast<int32_t>(c), rows[r][c]);
    table->Rows.push_back(row);
  }
  return table;
}

QuarnLib::ChartDefinition ChartOf(const std::string& x, const std::string& y1, const std::string& y2,
                                  const std::string& y3, const std::string& aggregate, const std::string& grouping,
                                  const std::string& type) {
  QuarnLib::ChartDefinition chart;
  // The name is fixed, so tests that need distinct charts must set it on the returned copy.
  chart.Name = "Sales";
  chart.ChartType = type;
  chart.XColumn = x;
  chart.YColumn1 = y1;
  chart.YColumn2 = y2;
  chart.YColumn3 = y3;
  chart.Aggregate = aggregate;
  chart.DateGrouping = grouping;
  return chart;
}

}  // namespace QuarnTest

// Small result tables and chart definitions for the chart tests.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "records/ResultTable.h"
#include "model/store/ChartDefinition.h"
#include "platform/Value.h"

namespace QuarnTest {

// A table of the named columns (name, ColumnKind name) and rows of cells in
// column order.
std::shared_ptr<QuarnLib::ResultTable> ChartTable(const std::vector<std::pair<std::string, std::string>>& columns,
                                                  const std::vector<std::vector<Platform::Value>>& rows);

// A definition; empty texts stay empty.
QuarnLib::ChartDefinition ChartOf(const std::string& x, const std::string& y1, const std::string& y2 = {},
                                  const std::string& y3 = {}, const std::string& aggregate = "Sum",
                                  const std::string& grouping = {}, const std::string& type = "Column");

}  // namespace QuarnTest

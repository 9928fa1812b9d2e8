// The names a chart definition stores and the chart screens compare exactly:
// the fifteen chart types (in series-kind order), the legend placements, the
// date groupings and the aggregates. They are data, shown as they stand.
#pragma once

#include <array>
#include <string_view>

namespace QuarnLib::ChartNames {

inline constexpr std::array<std::string_view, 15> ChartTypes = {
    "Column",         "Bar",         "Line",         "Spline", "Area",     "SplineArea", "StepLine", "Scatter",
    "StackingColumn", "StackingBar", "StackingArea", "Pie",    "Doughnut", "Pyramid",    "Funnel",
};

// Legend positions 1, 2 and 3 of the chart view, in that order.
inline constexpr std::array<std::string_view, 3> Placements = {"Top", "Bottom", "Right"};

// Grouping of a date-time X column. None and Day keep the raw dates on a
// date-time axis; Month groups by month; Category keeps the raw values as
// categories; Year (recognised, not offered) groups by year.
inline constexpr std::string_view GroupingNone = "None";
inline constexpr std::string_view GroupingDay = "Day";
inline constexpr std::string_view GroupingMonth = "Month";
inline constexpr std::string_view GroupingCategory = "Category";
inline constexpr std::string_view GroupingYear = "Year";
inline constexpr std::array<std::string_view, 4> OfferedGroupings = {GroupingNone, GroupingDay, GroupingMonth,
                                                                     GroupingCategory};

// Aggregates of the Y values of a group. Minimum is recognised but not
// offered; Total is offered but not recognised, so it sums.
inline constexpr std::string_view AggregateSum = "Sum";
inline constexpr std::string_view AggregateAverage = "Average";
inline constexpr std::string_view AggregateMaximum = "Maximum";
inline constexpr std::string_view AggregateMinimum = "Minimum";
inline constexpr std::string_view AggregateCount = "Count";
inline constexpr std::string_view AggregateTotal = "Total";
inline constexpr std::array<std::string_view, 5> OfferedAggregates = {AggregateSum, AggregateAverage, AggregateMaximum,
                                                                      AggregateCount, AggregateTotal};

}  // namespace QuarnLib::ChartNames

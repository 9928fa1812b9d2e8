/*
 * Builds chart points from a result table and opens the plot screen on them. Data runs one way
 * through BuildState::Run: each row becomes a point, points are collected into groups by the
 * identity of their X, the groups are sorted by a separate order key, and each group is reduced to
 * one point with up to three aggregated values. A step that fails throws, which ends the build;
 * Build lets the exception pass, while BuildChart shows it. A BuildState serves one build, as Run
 * appends to its resolved columns.
 */
#include "tools/ToolTexts.h"
#include "tools/charts/ChartDataBuilder.h"


#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "records/FormFieldType.h"
#include "records/ResultTable.h"
#include "model/store/ChartDefinition.h"
#include "platform/DecimalValue.h"
#include "platform/Errors.h"
#include "platform/data/DateText.h"
#include "shell/screens/OrientationScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "tools/charts/ChartKey.h"
#include "tools/charts/ChartNames.h"
#include "tools/charts/ChartTexts.h"
#include "tools/charts/PlotChartScreenController.h"

namespace QuarnLib {

namespace {

using Platform::Decimal;
using Platform::Value;

// Month abbreviations of the process culture (en-US).
constexpr std::array<const char*, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }

std::string ValueText(const Value& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// "MMM yyyy": the label of a month group.
std::string MonthLabel(const Platform::DateTime& date) {
  return std::string(MonthNames[static_cast<std::size_t>(date.Month() - 1)]) + " " + std::to_string(date.Year());
}

// "yyyy-MM": orders month groups as their dates do.
std::string MonthOrder(const Platform::DateTime& date) {
  char buffer[16];
  // The zero padding lets text order follow date order: "2024-02" sorts before "2024-10", whereas
  // "2024-2" would sort after it.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d", date.Year(), date.Month());
  return buffer;
}

// "yyyy": label and order of a year group.
std::string YearText(const Platform::DateTime& date) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%04d", date.Year());
  return buffer;
}

// One category of the chart. Key is the X its point gets, Identity decides which rows belong to
// it, and Order decides its place. They differ under a month grouping: the key "Feb 2024" would
// sort before "Jan 2024" as text, so its order key is made from "2024-02".
struct Group {
  Value Key;
  ChartKey Identity;
  std::vector<ChartPoint> Points;
  ChartKey Order;
};

// The working state of one build.
class BuildState {
 public:
  BuildState(const ResultTable& result, const ChartDefinition& definition)
      : Definition(definition), AllColumns(result.Columns), result_(result) {}

  const ChartDefinition& Definition;
  std::vector<ResultColumn> ResolvedColumns;
  const std::vector<ResultColumn>& AllColumns;
  std::string XDataType;

  ChartDataBuilder::Chart Run() {
    // Find throws for an unknown column, so x is not null. The type must be set before the rows
    // are read, since it decides how each X is keyed.
    const ResultColumn* x = Find(Text(Definition.XColumn));
    XDataType = Text(x->TypeName);
    for (const auto* name : {&Definition.XColumn, &Definition.YColumn1, &Definition.YColumn2, &Definition.YColumn3})
      AddColumn(Text(*name));
    std::vector<Group> groups;
    for (const auto& row : result_.Rows) {
      ChartPoint point = MakeRowPoint(row);
      Value key = DateKey(point.X);
      ChartKey identity = ChartKey::Of(key, IsNumberX(), IsDateX());
      auto found = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.Identity.SameGroup(identity); });
      if (found == groups.end()) {
        groups.push_back({.Key = std::move(key), .Identity = identity, .Points = {}, .Order = {}});
        // push_back may have moved the groups in memory, so the iterator is taken anew and points
        // at the group just added.
        found = groups.end() - 1;
      }
      found->Points.push_back(std::move(point));
    }
    for (auto& group : groups) group.Order = OrderKey(group);
    // Must come before the sort, whose comparison throws on mixed kinds without naming the column.
    CheckOrderable(groups);
    // Groups that compare as equal keep the order of their first rows: "abc" and "ABC" are
    // separate groups, yet their folded texts tie.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.Order.Compare(b.Order) < 0; });
    ChartDataBuilder::Chart chart;
    for (const auto& group : groups)
      chart.Points.push_back(std::make_shared<ChartPoint>(group.Key, AggregateGroup(group.Points, 1),
                                                          AggregateGroup(group.Points, 2),
                                                          AggregateGroup(group.Points, 3)));
    chart.Columns = ResolvedColumns;
    return chart;
  }

 private:
  // A date-time column, or one of dates alone.
  bool IsDateX() const { return XDataType == FormFieldType::Time || XDataType == FormFieldType::Date; }
  bool IsNumberX() const { return XDataType == FormFieldType::Number; }
  std::string Grouping() const { return Text(Definition.DateGrouping); }

  const ResultColumn* Find(const std::string& name) const {
    for (const auto& column : AllColumns)
      if (column.Name && *column.Name == name) return &column;
    throw Platform::NotFound(ChartTexts::Format("ColumnMissing", name));
  }

  void AddColumn(const std::string& name) {
    if (!name.empty()) ResolvedColumns.push_back(*Find(name));
  }

  // An unnamed column gives a null value, while a named one whose cell is missing throws. The
  // message counts rows from 1, so index 0 is reported as row 1.
  Value Cell(const ResultRow& row, const std::optional<std::string>& name) const {
    if (!name || name->empty()) return nullptr;
    const Value* value = result_.GetValue(row, *name);
    if (!value) throw Platform::NotFound(ChartTexts::Format("CellMissing", std::to_string(row.Index + 1), *name));
    return *value;
  }

  ChartPoint MakeRowPoint(const ResultRow& row) const {
    return ChartPoint(Cell(row, Definition.XColumn), Cell(row, Definition.YColumn1), Cell(row, Definition.YColumn2),
                      Cell(row, Definition.YColumn3));
  }

  // Reached under a month or year grouping alone; without one, an X text that is no date is kept
  // as it is.
  Platform::DateTime ToDate(const Value& value) const {
    std::optional<Platform::DateTime> date;
    if (value.is_string()) date = Platform::TryParseDateText(value.get_ref<const std::string&>());
    if (!date) throw Platform::FormatError(ChartTexts::Format("NotADate", ValueText(value), Text(Definition.XColumn)));
    return *date;
  }

  // A null X stays null and so forms a group of its own under each grouping. By month, 5 and 20
  // March 2024 both get the key "Mar 2024".
  Value DateKey(const Value& x) const {
    if (!IsDateX() || x.is_null()) return x;
    if (Grouping() == ChartNames::GroupingMonth) return MonthLabel(ToDate(x));
    if (Grouping() == ChartNames::GroupingYear) return YearText(ToDate(x));
    return x;
  }

  // The first point stands for the group, whose dates share the month or year; it exists because a
  // group is created along with its first point. The two false flags keep the key a text, so it is
  // not parsed as a number or a date.
  ChartKey OrderKey(const Group& group) const {
    const Value& first = group.Points.front().X;
    if (!IsDateX() || first.is_null()) return group.Identity;
    if (Grouping() == ChartNames::GroupingMonth) return ChartKey::Of(MonthOrder(ToDate(first)), false, false);
    if (Grouping() == ChartNames::GroupingYear) return ChartKey::Of(YearText(ToDate(first)), false, false);
    return group.Identity;
  }

  // Null is left out, as it can be ordered against the other kinds. A number column holding 5 and
  // "n/a" yields the kinds Number and Text and is refused.
  void CheckOrderable(const std::vector<Group>& groups) const {
    std::set<ChartKey::Kind> kinds;
    for (const auto& group : groups)
      if (group.Order.GetKind() != ChartKey::Kind::Null) kinds.insert(group.Order.GetKind());
    if (kinds.size() > 1) throw Platform::InvalidOperation(ChartTexts::Format("MixedKinds", Text(Definition.XColumn)));
  }

  // A null counts as zero and a boolean as 1 or 0, so the rows 10, null and 20 have the average
  // 10.
  Decimal ToDecimal(const Value& value, const std::string& column) const {
    if (value.is_null()) return Decimal();
    if (value.is_boolean()) return Decimal::FromInt64(value.get<bool>() ? 1 : 0);
    // An unsigned value can exceed the int64 range, so it goes through its decimal text.
    if (value.is_number_integer())
      return value.is_number_unsigned() ? Decimal::Parse(value.dump()) : Decimal::FromInt64(value.get<int64_t>());
    std::optional<Decimal> number = Platform::DecimalOfValue(value);
    if (value.is_number_float() && std::isfinite(value.get<double>())) number = Decimal::FromDouble(value.get<double>());
    if (value.is_string()) number = Decimal::TryParse(value.get_ref<const std::string&>());
    if (!number) throw Platform::FormatError(ChartTexts::Format("NotANumber", ValueText(value), column));
    return *number;
  }

  // k picks the Y column, 1 to 3; an unnamed column gives null, not zero. The list of values has
  // one entry per row of the group, and a group has at least one row, so the division and the
  // dereferenced maximum and minimum are never applied to an empty list.
  Value AggregateGroup(const std::vector<ChartPoint>& points, int k) const {
    const std::optional<std::string>& name =
        k == 1 ? Definition.YColumn1 : k == 2 ? Definition.YColumn2 : Definition.YColumn3;
    if (!name || name->empty()) return nullptr;
    std::vector<Decimal> values;
    for (const auto& point : points) values.push_back(ToDecimal(k == 1 ? point.Y1 : k == 2 ? point.Y2 : point.Y3, *name));
    const std::string aggregate = Text(Definition.Aggregate);
    Decimal result;
    if (aggregate == ChartNames::AggregateSum) {
      for (const auto& value : values) result = result + value;
    } else if (aggregate == ChartNames::AggregateAverage) {
      for (const auto& value : values) result = result + value;
      result = result.DividedBy(static_cast<int64_t>(values.size()));
    } else if (aggregate == ChartNames::AggregateMaximum) {
      result = *std::max_element(values.begin(), values.end());
    } else if (aggregate == ChartNames::AggregateMinimum) {
      result = *std::min_element(values.begin(), values.end());
    } else if (aggregate == ChartNames::AggregateCount) {
      // Counts the rows of the group, null cells included; a text that is no number has already
      // stopped the build by now.
      result = Decimal::FromInt64(static_cast<int64_t>(values.size()));
    } else {
      // A missing or unknown aggregate name adds up, like the sum.
      for (const auto& value : values) result = result + value;
    }
    return Platform::DecimalToValue(result);
  }

  const ResultTable& result_;
};

}  // namespace

ChartDataBuilder::Chart ChartDataBuilder::Build(const ResultTable& result, const ChartDefinition& definition) {
  return BuildState(result, definition).Run();
}

void ChartDataBuilder::BuildChart(const std::shared_ptr<ResultTable>& result, const ChartDefinition& definition,
                                  const std::shared_ptr<OrientationScreenController>& presenter) {
  // The try spans the push as well, so an exception from it is shown too. Without a presenter the
  // chart is built and then dropped.
  try {
    if (!result) throw Platform::InvalidOperation(ChartTexts::Get("NoRows"));
    Chart chart = Build(*result, definition);
    auto screen = std::make_shared<PlotChartScreenController>(Platform::CopyRecord(definition), std::move(chart.Points),
                                                              std::move(chart.Columns));
    // A chart adds up the rows the screen holds: it says which.
    screen->Coverage = ToolTexts::RowsCovered(result->Rows.size(), result->PageNumber, result->PageCount);
    if (presenter) presenter->Push(screen);
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

}  // namespace QuarnLib

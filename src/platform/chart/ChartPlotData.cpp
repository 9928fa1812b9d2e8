/*
 * Turns the records behind each series into plain numbers. Read walks the series in order and
 * looks up both bound members of every item; X becomes a position by the axis kind, Y a number
 * with its label text. Numbers and label texts both prefer the decimal reading of a value, so they
 * agree.
 */
#include "platform/chart/ChartPlotData.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/DateTime.h"
#include "platform/DecimalValue.h"
#include "platform/Record.h"
#include "platform/chart/ChartView.h"
#include "platform/data/DateText.h"

namespace Platform {

namespace {

constexpr double TicksPerDay = 86400.0 * DateTime::TicksPerSecond;

// A path the descriptor does not find gives a null Value; on a category axis such a point still
// keeps its place, with an empty label.
Value Member(const Record& item, const std::string& path) {
  const MemberInfo* member = item.Descriptor().Find(path);
  return member ? member->Get(item) : Value();
}

std::optional<double> Position(AxisKind kind, const Value& x, std::size_t index) {
  switch (kind) {
    case AxisKind::Category:
      return static_cast<double>(index);
    case AxisKind::Numerical:
      return ChartPlotData::NumberOf(x);
    case AxisKind::DateTime:
      if (!x.is_string()) return std::nullopt;
      // The division keeps the time of day as a fraction, so noon lies 0.5 after midnight.
      if (auto date = TryParseDateText(x.get_ref<const std::string&>()))
        return static_cast<double>(date->Ticks()) / TicksPerDay;
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ChartPlotData::NumberOf(const Value& value) {
  std::optional<double> number;
  if (value.is_number()) number = value.get<double>();
  // A decimal reading replaces the plain number. The check below then drops infinities and NaN,
  // which would spoil every sum they enter.
  if (auto decimal = DecimalOfValue(value)) number = decimal->ToDouble();
  if (number && !std::isfinite(*number)) return std::nullopt;
  return number;
}

std::string ChartPlotData::CategoryText(const Value& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  return LabelText(value);
}

std::string ChartPlotData::LabelText(const Value& value) {
  if (auto decimal = DecimalOfValue(value)) return decimal->ToText();
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

ChartPlotData ChartPlotData::Read(const ChartView& chart) {
  ChartPlotData data;
  if (chart.PrimaryAxis) data.XKind = chart.PrimaryAxis->Kind;
  for (std::size_t s = 0; s < chart.Series.size(); ++s) {
    const auto& series = *chart.Series[s];
    ChartPlotSeries plotted{.Label = series.Label, .Points = {}};
    for (std::size_t i = 0; i < series.ItemsSource.size(); ++i) {
      const auto& item = series.ItemsSource[i];
      const Value x = item ? Member(*item, series.XBindingPath) : Value();
      const Value y = item ? Member(*item, series.YBindingPath) : Value();
      // Pushed before a point can be skipped, so Categories[i] belongs to item i of the first
      // series and can be looked up by a point's Index.
      if (s == 0) data.Categories.push_back(CategoryText(x));
      auto position = Position(data.XKind, x, i);
      if (!position) continue;
      auto number = NumberOf(y);
      plotted.Points.push_back({.Index = i, .Position = *position, .Y = number, .YText = number ? LabelText(y) : ""});
    }
    data.Series.push_back(std::move(plotted));
  }
  return data;
}

}  // namespace Platform

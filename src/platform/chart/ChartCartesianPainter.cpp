/*
 * Draws column, bar, line, scatter and area charts with two axes onto a cairo context. The
 * constructor fixes the value and category ranges from the data; Draw then has LayOut set the plot
 * rectangle, and from there on At turns a category and a value into pixels. At also swaps the axes
 * for transposed kinds, so bars are worked out in category and value units whichever way they run.
 * Drawing a series merely collects its data labels in labels_; PlaceLabels paints them last, when
 * it can drop those that would overlap, and returns the boxes it painted.
 */
#include "platform/chart/ChartCartesianPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <cairo.h>

#include "platform/DateTime.h"
#include "platform/chart/ChartPalette.h"
#include "platform/chart/ChartPlotData.h"
#include "platform/chart/ChartText.h"
#include "platform/chart/ChartView.h"
#include "platform/data/DateText.h"

namespace Platform {

namespace {

constexpr double TickTextSize = 9;
constexpr double TitleTextSize = 10;
constexpr double LabelTextSize = 9;
constexpr double TitleBand = 16;
constexpr double TickBand = 16;
constexpr double TicksWanted = 6;
// Positions on a date axis are counted in days; this factor turns them into DateTime ticks.
constexpr double TicksPerDay = 86400.0 * DateTime::TicksPerSecond;

bool IsColumnLike(SeriesKind kind) {
  return kind == SeriesKind::Column || kind == SeriesKind::Bar || kind == SeriesKind::StackingColumn ||
         kind == SeriesKind::StackingBar;
}

bool IsFilled(SeriesKind kind) {
  return kind == SeriesKind::Area || kind == SeriesKind::SplineArea || kind == SeriesKind::StackingArea;
}

// The tick count is clamped to end at 31 December 9999, because a scale rounded outwards may reach
// past the dates DateTime holds. Steps of a day or more show the first ten characters of the text;
// shorter steps show eleven characters from the sixth on, so ticks within one day differ.
std::string DateTickText(double days, double step) {
  const double ticks = std::clamp(days * TicksPerDay, 0.0, static_cast<double>(DateTime(9999, 12, 31).Ticks()));
  const std::string text = DateTextForm(DateTime::FromTicks(static_cast<int64_t>(std::llround(ticks))));
  return step >= 1 ? text.substr(0, 10) : text.substr(5, 11);
}

// The text cut, with an ellipsis, to fit `width`.
std::string Fitted(cairo_t* cr, const std::string& text, double width) {
  if (ChartText::Measure(cr, text, TickTextSize).Width <= width) return text;
  std::string cut = text;
  while (!cut.empty()) {
    // Drops bytes until the last one is no UTF-8 continuation byte. If that leaves a lead byte
    // whose tail is gone, the next test drops it too, so the ellipsis follows a whole character.
    do cut.pop_back();
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80);
    if (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0x80) != 0) cut.pop_back();
    if (ChartText::Measure(cr, cut + "…", TickTextSize).Width <= width) return cut + "…";
  }
  // Not even one character with the ellipsis fits, so nothing is drawn.
  return "";
}

// The drawn runs of a series: the points between gaps, in pixels.
std::vector<std::vector<Point>> Runs(const ChartPlotSeries& series, const std::function<Point(double, double)>& at) {
  // Starts with one open run. A gap opens another only if the current run has points, so 1, gap,
  // gap, 3 gives two runs; a trailing gap, or no points, leaves an empty run that is popped at the
  // end.
  std::vector<std::vector<Point>> runs(1);
  for (const auto& point : series.Points) {
    if (!point.Y) {
      if (!runs.back().empty()) runs.emplace_back();
      continue;
    }
    runs.back().push_back(at(point.Position, *point.Y));
  }
  if (runs.back().empty()) runs.pop_back();
  return runs;
}

// Adds to the current path without stroking or filling it. With `continuing`, the first point is
// joined by a line to where the path stands, which lets an area's lower edge follow its upper one.
void TracePath(cairo_t* cr, const std::vector<Point>& points, SeriesKind kind, bool continuing) {
  const bool spline = kind == SeriesKind::Spline || kind == SeriesKind::SplineArea;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    if (i == 0) {
      if (continuing)
        cairo_line_to(cr, p.X, p.Y);
      else
        cairo_move_to(cr, p.X, p.Y);
    } else if (kind == SeriesKind::StepLine) {
      // Holds the previous value up to the new X, then goes straight to the new value.
      cairo_line_to(cr, p.X, points[i - 1].Y);
      cairo_line_to(cr, p.X, p.Y);
    } else if (spline) {
      // Catmull-Rom through the points, as cubic Béziers.
      const Point& p0 = points[i >= 2 ? i - 2 : 0];
      // The curve runs from p1 to p. At either end of the run the missing neighbour is replaced by
      // the end point itself. With X values 0, 10, 20, the last piece has control points at 10 +
      // (20 - 0) / 6 = 13.3 and 20 - (20 - 10) / 6 = 18.3.
      const Point& p1 = points[i - 1];
      const Point& p3 = points[std::min(i + 1, points.size() - 1)];
      cairo_curve_to(cr, p1.X + (p.X - p0.X) / 6, p1.Y + (p.Y - p0.Y) / 6, p.X - (p3.X - p1.X) / 6,
                     p.Y - (p3.Y - p1.Y) / 6, p.X, p.Y);
    } else {
      cairo_line_to(cr, p.X, p.Y);
    }
  }
}

}  // namespace

ChartCartesianPainter::ChartCartesianPainter(const ChartView& chart, const ChartPlotData& data, SeriesKind kind)
    : chart_(chart),
      data_(data),
      kind_(kind),
      transposed_(IsTransposedKind(kind)),
      stacking_(IsStackingKind(kind)),
      valueScale_(0, 1, TicksWanted) {
  // The first value scale is a placeholder until the data has been walked. Points without a Y
  // still count as positions, so they widen a numerical or date axis but not the value range.
  std::vector<double> positions;
  std::map<double, std::pair<double, double>> stacks;  // position -> (below 0, above 0)
  double low = 0, high = 0;
  bool any = false;
  for (const auto& series : data_.Series)
    for (const auto& point : series.Points) {
      positions.push_back(point.Position);
      if (!point.Y) continue;
      double value = *point.Y;
      if (stacking_) {
        auto& [below, above] = stacks[point.Position];
        // Negative and positive values pile up separately from zero, as DrawBars stacks them, and
        // the range covers the running sum: 5 and 3 at one position reach 8, while -2 there
        // reaches down to -2.
        value = (*point.Y < 0 ? below : above) += *point.Y;
      }
      low = any ? std::min(low, value) : value;
      high = any ? std::max(high, value) : value;
      any = true;
    }
  // Bars and areas are drawn from zero, so their range must include it. Lines and scatter don't
  // need it: values from 50 to 80 are scaled from 50 to 80 before rounding.
  if (IsColumnLike(kind_) || IsFilled(kind_) || !any) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
  }
  valueScale_ = NiceScale(low, high, TicksWanted);
  if (data_.XKind == AxisKind::Category) {
    // Categories sit at 0, 1, 2 and so on, with half a unit of room after the last: three
    // categories end at 2.5. An empty list counts as one, which keeps the range from collapsing.
    categoryHigh_ = static_cast<double>(std::max<std::size_t>(data_.Categories.size(), 1)) - 0.5;
    return;
  }
  if (positions.empty()) positions = {0, 1};
  const auto [first, last] = std::minmax_element(positions.begin(), positions.end());
  // Half a band on both sides leaves room for the outer bars. BandWidth runs here before
  // categoryScale_ is set, so if the points share a single position it returns 1 and the padding
  // is 0.5.
  const double pad = IsColumnLike(kind_) ? BandWidth() / 2 : 0;
  categoryScale_ = NiceScale(*first - pad, *last + pad, TicksWanted);
  categoryLow_ = categoryScale_->Low;
  categoryHigh_ = categoryScale_->High;
}

// The room for one group of bars is the smallest gap above zero between sorted positions, so
// neighbouring groups can't overlap: positions 1, 2, 2, 5 give 1. Equal positions, which several
// series normally share, are skipped.
double ChartCartesianPainter::BandWidth() const {
  if (data_.XKind == AxisKind::Category) return 1;
  std::vector<double> positions;
  for (const auto& series : data_.Series)
    for (const auto& point : series.Points) positions.push_back(point.Position);
  std::sort(positions.begin(), positions.end());
  double band = 0;
  for (std::size_t i = 1; i < positions.size(); ++i) {
    const double gap = positions[i] - positions[i - 1];
    if (gap > 0 && (band == 0 || gap < band)) band = gap;
  }
  if (band > 0) return band;
  // With a single distinct position there is no gap to measure, so a tenth of the axis is used
  // once the scale exists.
  return categoryScale_ ? (categoryScale_->High - categoryScale_->Low) / 10 : 1;
}

// Needs plot_ from LayOut and ranges that aren't empty, since it divides by both. Transposed,
// values grow to the right and categories downwards; otherwise values are subtracted from the
// bottom edge because cairo's Y grows downwards.
Point ChartCartesianPainter::At(double category, double value) const {
  const double c = (category - categoryLow_) / (categoryHigh_ - categoryLow_);
  const double v = (value - valueScale_.Low) / (valueScale_.High - valueScale_.Low);
  if (transposed_) return {plot_.X() + v * plot_.Width(), plot_.Y() + c * plot_.Height()};
  return {plot_.X() + c * plot_.Width(), plot_.MaxY() - v * plot_.Height()};
}

// The corners are sorted, so a negative bar or a transposed chart still gives a rectangle with
// positive width and height.
Rect ChartCartesianPainter::Box(double c0, double c1, double v0, double v1) const {
  const Point a = At(c0, v0), b = At(c1, v1);
  return Rect(std::min(a.X, b.X), std::min(a.Y, b.Y), std::fabs(a.X - b.X), std::fabs(a.Y - b.Y));
}

// Zero where the axis shows it, else the nearer end: a range of 20 to 80 gives 20.
double ChartCartesianPainter::Baseline() const { return std::clamp(0.0, valueScale_.Low, valueScale_.High); }

std::vector<ChartLabelBox> ChartCartesianPainter::Draw(cairo_t* cr, const Rect& area, const Rect& picture) {
  LayOut(cr, area);
  // An area too small for the margins leaves no plot, so nothing is drawn and no labels are
  // returned.
  if (plot_.Width() <= 0 || plot_.Height() <= 0) return {};
  DrawAxes(cr);
  cairo_save(cr);
  // The plot and the margins above and right of it, where the data labels of
  // the highest values go.
  cairo_rectangle(cr, plot_.X(), area_.Y(), area_.MaxX() - plot_.X(), plot_.MaxY() - area_.Y() + 1);
  cairo_clip(cr);
  if (IsColumnLike(kind_))
    DrawBars(cr);
  else if (stacking_)
    DrawStackedAreas(cr);
  else
    for (std::size_t i = 0; i < data_.Series.size(); ++i) DrawLines(cr, i);
  cairo_restore(cr);
  // Labels come after the clip is lifted; PlaceLabels keeps them inside the picture itself.
  return PlaceLabels(cr, picture);
}

void ChartCartesianPainter::LayOut(cairo_t* cr, const Rect& area) {
  double valueLabels = 0;
  for (double tick : valueScale_.Ticks())
    valueLabels = std::max(valueLabels, ChartText::Measure(cr, valueScale_.Format(tick), TickTextSize).Width);
  const bool categoryTitle = chart_.PrimaryAxis && !chart_.PrimaryAxis->Title.empty();
  const bool valueTitle = chart_.SecondaryAxis && !chart_.SecondaryAxis->Title.empty();
  double left, bottom, top, right;
  if (transposed_) {
    double categoryLabels = 0;
    for (const auto& text : data_.Categories)
      categoryLabels = std::max(categoryLabels, ChartText::Measure(cr, text, TickTextSize).Width);
    // Long category names get at most 30 percent of the width: in an area 300 wide, names of 120
    // take 90, plus 6 of spacing, and Fitted shortens them later.
    left = std::min(categoryLabels, area.Width() * 0.3) + 6 + (categoryTitle ? TitleBand : 0);
    bottom = TickBand + (valueTitle ? TitleBand : 0);
    top = 4;
    right = 28;
  } else {
    left = valueLabels + 6 + (valueTitle ? TitleBand : 0);
    bottom = TickBand + (categoryTitle ? TitleBand : 0);
    // These margins hold labels drawn past the highest values: above the points here, to the right
    // of the bars in the transposed case, which therefore has the wider right margin.
    top = 14;
    right = 10;
  }
  plot_ = Rect(area.X() + left, area.Y() + top, std::max(0.0, area.Width() - left - right),
               std::max(0.0, area.Height() - top - bottom));
  area_ = area;
}

void ChartCartesianPainter::DrawAxes(cairo_t* cr) const {
  cairo_set_line_width(cr, 1);
  for (double tick : valueScale_.Ticks()) {
    const Point a = At(categoryLow_, tick), b = At(categoryHigh_, tick);
    ChartPalette::Use(cr, ChartPalette::GridLine);
    // Cairo centres a stroke on its path, so the half pixel makes a line one unit wide fill one
    // row or column instead of blurring over two.
    cairo_move_to(cr, std::round(a.X) + 0.5, std::round(a.Y) + 0.5);
    cairo_line_to(cr, std::round(b.X) + 0.5, std::round(b.Y) + 0.5);
    cairo_stroke(cr);
    const std::string text = valueScale_.Format(tick);
    if (transposed_)
      ChartText::Draw(cr, text, TickTextSize, {a.X, plot_.MaxY() + 3}, 0.5, 0, ChartPalette::Text);
    else
      ChartText::Draw(cr, text, TickTextSize, {plot_.X() - 4, a.Y}, 1, 0.5, ChartPalette::Text);
  }
  ChartPalette::Use(cr, ChartPalette::AxisLine);
  cairo_move_to(cr, plot_.X() + 0.5, plot_.Y());
  cairo_line_to(cr, plot_.X() + 0.5, plot_.MaxY() + 0.5);
  cairo_line_to(cr, plot_.MaxX(), plot_.MaxY() + 0.5);
  cairo_stroke(cr);
  DrawCategoryLabels(cr);
  const std::string categoryTitle = chart_.PrimaryAxis ? chart_.PrimaryAxis->Title : "";
  const std::string valueTitle = chart_.SecondaryAxis ? chart_.SecondaryAxis->Title : "";
  const Point bottomTitle{plot_.MidX(), area_.MaxY()};
  const Point leftTitle{area_.X(), plot_.MidY()};
  ChartText::Draw(cr, transposed_ ? valueTitle : categoryTitle, TitleTextSize, bottomTitle, 0.5, 1, ChartPalette::Text,
                  true);
  ChartText::Draw(cr, transposed_ ? categoryTitle : valueTitle, TitleTextSize, leftTitle, 0.5, 0, ChartPalette::Text,
                  true, true);
}

void ChartCartesianPainter::DrawCategoryLabels(cairo_t* cr) const {
  std::vector<std::pair<double, std::string>> labels;
  if (data_.XKind == AxisKind::Category) {
    for (std::size_t i = 0; i < data_.Categories.size(); ++i)
      labels.emplace_back(static_cast<double>(i), data_.Categories[i]);
  } else if (categoryScale_) {
    for (double tick : categoryScale_->Ticks())
      labels.emplace_back(tick, data_.XKind == AxisKind::DateTime ? DateTickText(tick, categoryScale_->Step)
                                                                   : categoryScale_->Format(tick));
  }
  if (labels.empty()) return;
  const double length = transposed_ ? plot_.Height() : plot_.Width();
  // The pixels between neighbouring labels, taken from the first two because ticks and categories
  // are evenly spaced.
  const double slot = length * (labels.size() > 1 ? (labels[1].first - labels[0].first) : 1) /
                      (categoryHigh_ - categoryLow_);
  double widest = 0;
  for (const auto& [position, text] : labels) widest = std::max(widest, ChartText::Measure(cr, text, TickTextSize).Width);
  const double needed = transposed_ ? TickBand - 2 : std::min(widest, length / 2) + 6;
  // Shows one label in `step` so that they don't collide. With slots of 20 and a widest label of
  // 44, 50 are needed and 50 / 20 rounds up to 3; each label shown then has 3 * 20 - 4 = 56 of
  // room.
  const std::size_t step = static_cast<std::size_t>(std::max(1.0, std::ceil(needed / std::max(slot, 1.0))));
  const double room = transposed_ ? plot_.X() - area_.X() - 6 : slot * static_cast<double>(step) - 4;
  for (std::size_t i = 0; i < labels.size(); i += step) {
    const Point at = At(labels[i].first, valueScale_.Low);
    const std::string text = Fitted(cr, labels[i].second, std::max(room, 0.0));
    if (transposed_)
      ChartText::Draw(cr, text, TickTextSize, {plot_.X() - 4, at.Y}, 1, 0.5, ChartPalette::Text);
    else {
      // The outer labels stay inside the picture.
      const double half = ChartText::Measure(cr, text, TickTextSize).Width / 2;
      // Written with max around min because std::clamp needs its low bound below its high one,
      // which fails for text wider than the area; such text then starts at the left edge.
      const double x = std::max(area_.X() + half, std::min(at.X, area_.MaxX() - half));
      ChartText::Draw(cr, text, TickTextSize, {x, plot_.MaxY() + 3}, 0.5, 0, ChartPalette::Text);
    }
  }
}

void ChartCartesianPainter::DrawBars(cairo_t* cr) const {
  // Bars fill 70 percent of the band, shared by the series unless they are stacked. Two series at
  // category 3 get 0.35 each: the first covers 2.65 to 3, the second 3 to 3.35.
  const double band = BandWidth() * 0.7;
  const double count = stacking_ ? 1 : static_cast<double>(std::max<std::size_t>(data_.Series.size(), 1));
  std::map<double, std::pair<double, double>> stacks;
  for (std::size_t s = 0; s < data_.Series.size(); ++s) {
    const auto& series = data_.Series[s];
    const double width = band / count;
    const double offset = stacking_ ? -band / 2 : -band / 2 + static_cast<double>(s) * width;
    for (const auto& point : series.Points) {
      if (!point.Y) continue;
      double base = Baseline();
      if (stacking_) {
        auto& [below, above] = stacks[point.Position];
        double& sum = *point.Y < 0 ? below : above;
        // A stacked bar starts where the last one of the same sign ended: 3, -2 and 4 cover 0 to
        // 3, 0 to -2 and 3 to 7.
        base = sum;
        sum += *point.Y;
      }
      const double c0 = point.Position + offset, c1 = c0 + width;
      Rect box = Box(c0, c1, base, base + *point.Y);
      ChartPalette::Use(cr, ChartPalette::SeriesColor(s));
      // The width is trimmed by one pixel to part neighbouring bars, and both sides are at least 1
      // so that a zero value still leaves a mark.
      cairo_rectangle(cr, box.X() + 0.5, box.Y(), std::max(box.Width() - 1, 1.0), std::max(box.Height(), 1.0));
      cairo_fill(cr);
      // The chart's series are indexed like the plot data's, so both lists must keep the same
      // order.
      if (!chart_.Series[s]->ShowDataLabels) continue;
      const double middle = (c0 + c1) / 2;
      if (stacking_)
        DrawLabel(cr, point.YText, At(middle, base + *point.Y / 2), true);
      else
        DrawLabel(cr, point.YText, At(middle, base + *point.Y), false);
    }
  }
}

void ChartCartesianPainter::DrawLines(cairo_t* cr, std::size_t index) const {
  const auto& series = data_.Series[index];
  const Rgba& color = ChartPalette::SeriesColor(index);
  const auto at = [this](double c, double v) { return At(c, v); };
  // Untransposed, Y depends on the value alone, so any category would do here.
  const double base = At(0, Baseline()).Y;
  for (const auto& run : Runs(series, at)) {
    // A run of one point has no line to stroke, so it is drawn as a dot and a value between two
    // gaps stays visible.
    if (kind_ == SeriesKind::Scatter || run.size() == 1) {
      ChartPalette::Use(cr, color);
      for (const Point& p : run) {
        cairo_arc(cr, p.X, p.Y, 4, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      continue;
    }
    if (IsFilled(kind_)) {
      TracePath(cr, run, kind_, false);
      // Closes the area down to the baseline below the run's last and first points. Filling uses
      // up the path, so the outline is traced again afterwards.
      cairo_line_to(cr, run.back().X, base);
      cairo_line_to(cr, run.front().X, base);
      cairo_close_path(cr);
      ChartPalette::Use(cr, color, 0.45);
      cairo_fill(cr);
    }
    TracePath(cr, run, kind_, false);
    ChartPalette::Use(cr, color);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  if (!chart_.Series[index]->ShowDataLabels) return;
  for (const auto& point : series.Points)
    if (point.Y) DrawLabel(cr, point.YText, At(point.Position, *point.Y), false);
}

void ChartCartesianPainter::DrawStackedAreas(cairo_t* cr) const {
  std::map<double, double> sums;
  for (std::size_t s = 0; s < data_.Series.size(); ++s) {
    const auto& points = data_.Series[s].Points;
    if (points.empty()) continue;
    std::vector<Point> upper, lower;
    struct Label {
      Point At;
      const std::string* Text;
      double AlignX;
    };
    std::vector<Label> labels;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto& point = points[i];
      const double below = sums[point.Position];
      // A missing value counts as zero, so the band narrows to nothing there and later series keep
      // their footing. Where the first series has 5 and the second 3, the second band runs from 5
      // to 8 with its label at 6.5.
      const double above = below + point.Y.value_or(0);
      lower.push_back(At(point.Position, below));
      upper.push_back(At(point.Position, above));
      // The first and last labels sit inside the band, which ends at their point.
      const double alignX = i == 0 ? 0 : i + 1 == points.size() ? 1 : 0.5;
      const Point middle = At(point.Position, (below + above) / 2);
      // The shift moves the first label 3 pixels right and the last 3 left, off the ends of the
      // band. The pointer refers to text in data_, which outlives this list.
      if (point.Y) labels.push_back({{middle.X + (0.5 - alignX) * 6, middle.Y}, &point.YText, alignX});
      sums[point.Position] = above;
    }
    TracePath(cr, upper, kind_, false);
    // The lower edge is walked backwards so that both edges form one closed outline; in the same
    // direction the sides would cross.
    std::reverse(lower.begin(), lower.end());
    TracePath(cr, lower, kind_, true);
    cairo_close_path(cr);
    ChartPalette::Use(cr, ChartPalette::SeriesColor(s));
    cairo_fill(cr);
    TracePath(cr, upper, kind_, false);
    ChartPalette::Use(cr, ChartPalette::SeriesColor(s));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (chart_.Series[s]->ShowDataLabels)
      for (const auto& label : labels) DrawLabel(cr, *label.Text, label.At, true, label.AlignX);
  }
}

// Records an anchor and how the text lies on it; nothing is painted yet. alignX counts for inside
// labels only: outside ones sit 3 pixels right of a transposed bar's end or 3 above the point.
void ChartCartesianPainter::DrawLabel(cairo_t*, const std::string& text, Point at, bool inside, double alignX) const {
  if (inside)
    labels_.push_back({text, at, alignX, 0.5, true});
  else if (transposed_)
    labels_.push_back({text, {at.X + 3, at.Y}, 0, 0.5, false});
  else
    labels_.push_back({text, {at.X, at.Y - 3}, 0.5, 1, false});
}

std::vector<ChartLabelBox> ChartCartesianPainter::PlaceLabels(cairo_t* cr, const Rect& picture) const {
  constexpr double Gap = 2;
  std::vector<ChartLabelBox> placed;
  // Labels are tried in the order they were recorded, and one that touches an earlier label is
  // left out, so earlier series win.
  for (const auto& label : labels_) {
    const Size size = ChartText::Measure(cr, label.Text, LabelTextSize, label.Inside);
    // Skipping labels larger than the picture also keeps the clamps below valid, as std::clamp
    // needs a low bound no greater than the high one.
    if (size.Width > picture.Width() || size.Height > picture.Height()) continue;
    // The box the anchor gives, moved inside the picture.
    double x = label.Anchor.X - size.Width * label.AlignX;
    double y = label.Anchor.Y - size.Height * label.AlignY;
    x = std::clamp(x, picture.X(), picture.MaxX() - size.Width);
    y = std::clamp(y, picture.Y(), picture.MaxY() - size.Height);
    const Rect box(x, y, size.Width, size.Height);
    const Rect spaced = box.Inset(-Gap / 2, -Gap / 2);
    const auto covers = [&](const ChartLabelBox& other) { return spaced.Intersects(other.Box); };
    if (std::any_of(placed.begin(), placed.end(), covers)) continue;
    // x and y are already the top left corner after alignment and clamping, so the text is drawn
    // with zero alignment to match the box returned.
    ChartText::Draw(cr, label.Text, LabelTextSize, {x, y}, 0, 0,
                    label.Inside ? ChartPalette::LabelOnColor : ChartPalette::Text, label.Inside);
    placed.push_back({label.Text, box});
  }
  return placed;
}

}  // namespace Platform

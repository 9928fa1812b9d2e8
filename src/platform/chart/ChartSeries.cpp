/*
 * Sorts the series kinds by layout with plain comparisons: a kind may be in no group, as Line is,
 * or in two, as StackingBar is.
 */
#include "platform/chart/ChartSeries.h"

namespace Platform {

bool IsSliceKind(SeriesKind kind) {
  return kind == SeriesKind::Pie || kind == SeriesKind::Doughnut || kind == SeriesKind::Pyramid ||
         kind == SeriesKind::Funnel;
}

bool IsStackingKind(SeriesKind kind) {
  return kind == SeriesKind::StackingColumn || kind == SeriesKind::StackingBar || kind == SeriesKind::StackingArea;
}

bool IsTransposedKind(SeriesKind kind) { return kind == SeriesKind::Bar || kind == SeriesKind::StackingBar; }

}  // namespace Platform

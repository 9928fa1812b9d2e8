#include "platform/chart/ChartView.h"

#include "platform/chart/ChartRenderer.h"

namespace Platform {

void ChartView::Render(GraphicsContext& context, const Rect& bounds) const { ChartRenderer(*this).Render(context, bounds); }

void ChartView::DrawRect(GraphicsContext& context, const Rect&) { Render(context, Bounds()); }

}  // namespace Platform

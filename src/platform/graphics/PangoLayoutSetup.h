// What pango layouts of the platform share: the font of a platform Font
// (DejaVu Sans at an absolute size in points) and text made valid UTF-8.
#pragma once

#include <string_view>

#include "platform/graphics/Font.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;

namespace Platform {

// A new context for measuring and drawing text at 72 dpi (a point is a
// pixel), unhinted, so widths scale exactly with the size. Its font map is
// the calling thread's own; the caller unrefs the context.
PangoContext* NewMeasuringContext();

void SetLayoutFont(PangoLayout* layout, const Font& font);
// Invalid UTF-8 becomes replacement characters.
void SetLayoutText(PangoLayout* layout, std::string_view text);

}  // namespace Platform

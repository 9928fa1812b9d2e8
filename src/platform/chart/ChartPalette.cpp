/*
 * Holds the fixed series colours and sets cairo's source colour. An index past the table wraps
 * round: with ten colours, index 12 gives the same one as index 2.
 */
#include "platform/chart/ChartPalette.h"

#include <array>

#include <cairo.h>

namespace Platform {

namespace {

// Turns channels of 0 to 255 into cairo's range of 0 to 1.
constexpr Rgba Rgb(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0, 1}; }

// Distinct hues of similar weight, so white labels read on every one.
constexpr std::array<Rgba, 10> SeriesColors = {
    Rgb(0x1F, 0x77, 0xB4), Rgb(0xD6, 0x5F, 0x0E), Rgb(0x2C, 0x8C, 0x2C), Rgb(0xC0, 0x27, 0x28), Rgb(0x7B, 0x4F, 0xA8),
    Rgb(0x8C, 0x56, 0x4B), Rgb(0xC8, 0x4C, 0x9E), Rgb(0x5F, 0x5F, 0x5F), Rgb(0x9A, 0x9A, 0x10), Rgb(0x10, 0x9A, 0xAA),
};

}  // namespace

const Rgba& ChartPalette::SeriesColor(std::size_t index) { return SeriesColors[index % SeriesColors.size()]; }

void ChartPalette::Use(cairo_t* cr, const Rgba& color, double alpha) {
  cairo_set_source_rgba(cr, color.Red, color.Green, color.Blue, color.Alpha * alpha);
}

}  // namespace Platform

// The built-in palettes of named colours: the colour of a name in one
// palette, the colour of a name in the first palette that holds it, and the
// name of the catalogued colour nearest to any colour.
//
// The palettes are read from resources/palettes once, at the first use of
// any member (thread-safe), and never change afterwards. A palette maps
// colour names to colour texts (what ColorHelper::FromHexString reads), in
// file order; Palettes() keeps the registration order below everywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "colours/OrderedTable.h"
#include "platform/graphics/Color.h"

namespace QuarnLib::ColorPicker {

using NamedColorPalette = OrderedTable<std::string>;
using PaletteTable = OrderedTable<NamedColorPalette>;

class NamedColorPalettes {
 public:
  struct Source {
    std::string_view Name;
    std::string_view File;
  };
  // The palettes in registration order, with their data files.
  static constexpr Source Sources[] = {
      {"Web", "web.txt"},         {"Tango", "tango.txt"},
      {"Solarized", "solarized.txt"}, {"VGA", "vga.txt"},
      {"X11", "x11.txt"},         {"X11 Grays", "x11-grays.txt"},
      {"X11 Shades", "x11-shades.txt"}, {"Web Safe", "web-safe.txt"},
  };
  // The palette GetNearestColorName does not search: its names only count
  // when picked by hand.
  static constexpr std::string_view UnsearchedPaletteName = "Web Safe";

  // The palettes by name, in registration order. operator[] with a name the
  // table lacks is NotFound.
  static const PaletteTable& Palettes();

  // The colour of `colorName` in that palette; null when there is no such
  // palette or no such name in it.
  static Platform::ColorPtr GetPaletteColor(std::string_view colorName, std::string_view paletteName);
  // The colour of `colorName` in the first palette, in registration order,
  // that holds it; null when none does.
  static Platform::ColorPtr FindNamedColor(std::string_view colorName);
  // The name whose colour is nearest (ColorDistance), searching every
  // palette but UnsearchedPaletteName; on equal distances the first met
  // wins: the earlier palette, then the earlier entry.
  static std::optional<std::string> GetNearestColorName(const Platform::Color& color);

  // Reads one palette file: lines of colour text, a tab and the name.
  // FormatError (with the cause nested) for a malformed line, a colour text
  // FromHexString refuses or a repeated name; NotFound for a missing file.
  static NamedColorPalette LoadPalette(const std::string& path);
};

}  // namespace QuarnLib::ColorPicker

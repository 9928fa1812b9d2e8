/*
 * Reads the palette files into ordered tables and answers colour lookups from them. The first call
 * to Palettes() loads every source through LoadPalette, and the lookups all go through that one
 * table. Entries stay as text, so each lookup that yields a colour parses it again with
 * FromHexString and returns a new object.
 */
#include "colours/NamedColorPalettes.h"

#include <fstream>
#include <limits>
#include <quarn/BuildSettings.h>

#include "colours/ColorHelper.h"
#include "platform/Errors.h"

namespace QuarnLib::ColorPicker {

NamedColorPalette NamedColorPalettes::LoadPalette(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw Platform::NotFound("palette file missing: " + path);
  NamedColorPalette palette;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // A file with CRLF line ends leaves the carriage return on the line, where it would become
    // part of the colour name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    auto where = [&] { return path + ":" + std::to_string(number); };
    auto tab = line.find('\t');
    // Both sides of the first tab must be non-empty: in "ff0000\tRed" the tab is at 6 and the name
    // starts at 7. Later tabs stay in the name.
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
      throw Platform::FormatError("not a palette entry at " + where());
    }
    std::string text = line.substr(0, tab);
    try {
      // Parsed only to reject bad text at load time; the colour is dropped and the text is stored.
      ColorHelper::FromHexString(text);
      palette.Add(line.substr(tab + 1), std::move(text));
    } catch (const Platform::Error&) {
      Platform::ThrowNested(Platform::FormatError("bad palette entry at " + where()));
    }
  }
  return palette;
}

const PaletteTable& NamedColorPalettes::Palettes() {
  // Built once, on first use; a failed build is retried by the next use.
  static const PaletteTable palettes = [] {
    std::string folder = std::string(QuarnBuild::ResourceDir) + "/palettes/";
    PaletteTable table;
    for (const auto& source : Sources) table.Add(std::string(source.Name), LoadPalette(folder + std::string(source.File)));
    return table;
  }();
  return palettes;
}

Platform::ColorPtr NamedColorPalettes::GetPaletteColor(std::string_view colorName, std::string_view paletteName) {
  const NamedColorPalette* palette = Palettes().Find(paletteName);
  if (!palette) return nullptr;
  const std::string* text = palette->Find(colorName);
  if (!text) return nullptr;
  return ColorHelper::FromHexString(*text);
}

Platform::ColorPtr NamedColorPalettes::FindNamedColor(std::string_view colorName) {
  for (const auto& palette : Palettes()) {
    if (auto color = GetPaletteColor(colorName, palette.Key)) return color;
  }
  return nullptr;
}

std::optional<std::string> NamedColorPalettes::GetNearestColorName(const Platform::Color& color) {
  double best = std::numeric_limits<double>::max();
  std::optional<std::string> name;
  for (const auto& palette : Palettes()) {
    // Skipped by key, so the palette stays available to the lookups by name.
    if (palette.Key == UnsearchedPaletteName) continue;
    for (const auto& entry : palette.Value) {
      double distance = ColorHelper::ColorDistance(color, *ColorHelper::FromHexString(entry.Value));
      // Strictly less, so an equal distance keeps the earlier name.
      if (distance < best) {
        best = distance;
        name = entry.Key;
      }
    }
  }
  return name;
}

}  // namespace QuarnLib::ColorPicker

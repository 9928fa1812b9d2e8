// A list model that shows the colours of one palette at a time (the named
// colours' list): the palette menu lists its palettes and switches them.
#pragma once

#include <string>

namespace QuarnLib {

class PaletteChooser {
 public:
  virtual ~PaletteChooser() = default;
  // Shows the palette of that name (the stored colours under their own name).
  virtual void ChangePalette(const std::string& name) = 0;
  // The name of the palette shown.
  virtual std::string ShownPalette() const = 0;
};

}  // namespace QuarnLib

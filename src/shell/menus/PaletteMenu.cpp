#include "shell/menus/PaletteMenu.h"

#include "colours/NamedColorPalettes.h"
#include "model/validation/MessageTexts.h"
#include "shell/lists/BaseListModel.h"
#include "shell/forms/PaletteChooser.h"

namespace QuarnLib {

void PaletteMenu::AddEntries() {
  auto owner = OwnerScreen();
  auto chooser = std::dynamic_pointer_cast<PaletteChooser>(owner->Data);
  if (!chooser) throw Platform::InvalidCast("The palette menu belongs to a list of named colours");
  std::weak_ptr<BaseListModel> model = owner->Data;
  // One action serves every palette entry: the entry's title names the palette.
  MenuItem::Handler select = [model](MenuItem& entry) {
    auto target = std::dynamic_pointer_cast<PaletteChooser>(model.lock());
    if (!target) throw Platform::InvalidOperation("The list of named colours is gone");
    target->ChangePalette(entry.Title);
  };
  AddClosingMenuItem(Title(MessageTexts::StoredColorsPaletteName()), PaletteIconName, select);
  for (const auto& source : ColorPicker::NamedColorPalettes::Sources)
    AddClosingMenuItem(std::string(source.Name), PaletteIconName, select);
}

}  // namespace QuarnLib

#include "shell/menus/PaletteMenu.h"

#include <nlohmann/json.hpp>

#include "colours/NamedColorPalettes.h"
#include "model/validation/MessageTexts.h"
#include "shell/lists/BaseListModel.h"
#include "shell/forms/PaletteChooser.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"

namespace QuarnLib {

void PaletteMenu::AddEntries() {
  auto owner = OwnerScreen();
  auto chooser = std::dynamic_pointer_cast<PaletteChooser>(owner->Data);
  if (!chooser) throw Platform::InvalidCast("The palette menu belongs to a list of named colours");
  std::weak_ptr<BaseListModel> model = owner->Data;
  // One action serves every palette entry: the entry's title names the
  // palette. The palette already shown is not loaded again; the user is told
  // it is the one on screen.
  MenuItem::Handler select = [model](MenuItem& entry) {
    auto target = std::dynamic_pointer_cast<PaletteChooser>(model.lock());
    if (!target) throw Platform::InvalidOperation("The list of named colours is gone");
    if (target->ShownPalette() == entry.Title) {
      AlertHelper::ShowMessage(TextTable::FormatText("ShownAlreadyText", {entry.Title}), false);
      return;
    }
    target->ChangePalette(entry.Title);
  };
  AddClosingMenuItem(Title(MessageTexts::StoredColorsPaletteName()), PaletteIconName, select);
  for (const auto& source : ColorPicker::NamedColorPalettes::Sources)
    AddClosingMenuItem(std::string(source.Name), PaletteIconName, select);
}

}  // namespace QuarnLib

// The named colours: one palette at a time, either a built-in palette
// (read-only entries) or the user's own stored colours, which are added,
// edited and deleted here. Opening a built-in entry offers a copy of it for
// the user's colours; saving it switches the list to them. The selected
// colour can become the first two colours of the theme. The palette shown
// last is remembered for the next list opened.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Color.h"
#include "shell/forms/PaletteChooser.h"
#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class ColorOption;

class ColorOptionListModel : public BaseListModel, public PaletteChooser {
 public:
  static constexpr const char* TypeName = "ColorOptionListModel";
  // The image name of a colour row.
  static constexpr const char* ColorRowNode = "colors";
  // Widths of the two columns while the list is empty.
  static constexpr int32_t EmptyNameWidth = 25;
  static constexpr int32_t EmptyValueWidth = 15;

  // The palette shown: a built-in palette's name, or UserPaletteName().
  std::string PaletteName;

  // The name under which the stored colours are listed.
  static std::string UserPaletteName();
  // The palette any colour list showed last; empty at start.
  static std::string& LastPaletteName();
  bool ShowsUserPalette() const { return PaletteName == UserPaletteName(); }
  // Add, Edit and Delete on a built-in palette say that it cannot be changed.
  void RunCommandHandler(int32_t code, const ObjectPtr& sender) override;

  std::vector<std::string> ColumnTitles() override;
  std::vector<std::string> ColumnKeys() override;
  std::vector<int32_t> ColumnWidths() override;
  std::optional<std::string> Title() override;
  // The palette last shown (the user's colours the first time), then loads.
  void OnScreenReady() override;
  void ChangePalette(const std::string& name) override;
  std::string ShownPalette() const override { return PaletteName; }
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // The name or the value contains the text, ignoring case.
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  // The row's colour; a value that cannot be read gives a neutral grey.
  Platform::ColorPtr GetRowColor(int index);
  bool CanAdd() override;
  bool CanEdit() override;
  bool CanDelete() override;
  void OnAdd() override;
  // The user's colour in its form; a built-in entry as a new colour.
  void OnRowSelected(int index) override;
  // Inserts or updates the colour; a colour saved from a built-in palette
  // switches the list to the user's colours. True.
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen) override;
  bool DeleteItem() override;
  // Names the colour.
  std::string DeleteQuestion(int index) override;
  // The palette menu.
  void OnCode30(const ObjectPtr& sender) override;
  // Delete, after the question.
  void OnCode3() override;
  void OnCode4() override;
  // Apply the selected colour to the theme.
  void OnCode11() override;
  // Search: the keyboard goes to the search bar.
  void OnCode19() override;

  // The selected colour becomes the first and second colour of a copy of
  // the live settings, which is stored, swapped in, and the theme reloaded.
  void ApplyColor();

  // On first start: the theme colours and the light grey, stored once.
  static void EnsureDefaultColors();
  // The colour of a value text, or the neutral grey.
  static Platform::ColorPtr ColorOrNeutral(const std::string& value);

  static void Register(Platform::TypeRegistry& registry);

 protected:
  std::shared_ptr<ColorOption> OptionAt(int index);
};

}  // namespace QuarnLib

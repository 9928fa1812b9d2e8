/*
 * Edits one colour option in a form with a name row and a colour row. Picking a colour also fills
 * in the name of the nearest known colour, so the two rows are linked through OnColorPicked.
 * Validate runs the option through the validator and shows its messages, and its result tells the
 * caller whether the option passed.
 */
#include "tools/colours/ColorDetailScreenController.h"

#include "colours/NamedColorPalettes.h"
#include "model/store/ColorOption.h"
#include "model/validation/ColorOptionValidator.h"
#include "model/validation/MessageTexts.h"
#include "platform/Errors.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "platform/TypeRegistry.h"
#include "shell/forms/DetailScreenDataSource.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "tools/settings/SettingsTexts.h"

namespace QuarnLib {

namespace {
constexpr const char* NameKey = "Name";
constexpr const char* ValueKey = "Value";
}  // namespace

ColorDetailScreenController::ColorDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : DetailScreenController(owner) {
  TitleText = SettingsTexts::ColorFormTitle();
  auto value = std::make_shared<DetailItem>(DetailItemKind::Color, ValueKey, SettingsTexts::ColorColumnTitle());
  // The row belongs to this form; the picker calls back only while the
  // form's table delegate lives.
  value->OnPicked = [this](const std::any& picked) {
    // A value that is not a colour, or a null colour, is ignored and the name stays as it was.
    if (const auto* colour = std::any_cast<Platform::ColorPtr>(&picked); colour && *colour) OnColorPicked(**colour);
  };
  // The name row has to stay first, because OnColorPicked writes to the first editor as the name
  // field.
  Items = {
      std::make_shared<DetailItem>(DetailItemKind::Text, NameKey, MessageTexts::NameTitle().value_or("")),
      value,
  };
}

bool ColorDetailScreenController::Validate(const std::shared_ptr<Platform::Object>& item) {
  auto option = Platform::CheckedCast<ColorOption>(item);
  if (!option) return false;
  auto owner = Owner();
  // Without an owner the option is checked as a new one, not as an edit.
  const bool isEdit = owner && owner->ActionCode == ActionCode::Edit;
  const auto messages = ColorOptionValidator::ValidateColorOption(*option, isEdit);
  if (messages.empty()) return true;
  AlertHelper::ShowMessages(messages, false);
  return false;
}

void ColorDetailScreenController::OnColorPicked(const Platform::Color& colour) {
  auto option = std::dynamic_pointer_cast<ColorOption>(Item());
  if (!option) return;
  // Replaces whatever name the option had, even a typed one, but only if a nearest name is found;
  // otherwise the present name is kept.
  if (auto name = ColorPicker::NamedColorPalettes::GetNearestColorName(colour)) option->Name = *name;
  // The option and the open text field are separate, so the new name is written to both; the cast
  // skips an editor that is not a text field.
  if (DataSource)
    if (auto field = std::dynamic_pointer_cast<Platform::TextField>(DataSource->Editors().at(0)))
      field->SetText(option->Name.value_or(""));
  if (tableView) tableView->ReloadData();
}

Platform::Size ColorDetailScreenController::PreferredSize() {
  // The width is this form's own constant, while the height is still worked out by the base form.
  return {Width, DetailScreenController::PreferredSize().Height};
}

void ColorDetailScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<ColorDetailScreenController>(TypeName, DetailScreenController::TypeName)
      .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
        // The form needs its owning screen when it is constructed, so it is registered with a
        // factory that takes the owner and casts it to the screen type.
        return std::make_shared<ColorDetailScreenController>(Platform::CheckedCast<BaseScreenController>(owner));
      });
}

}  // namespace QuarnLib

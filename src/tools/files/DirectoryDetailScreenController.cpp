/*
 * Builds a form with a single text item bound to "Name", registers it so that it can be created by
 * type name for an owner, and checks the entered name before it is accepted.
 */
#include "tools/files/DirectoryDetailScreenController.h"

#include "records/FileNode.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "tools/ToolTexts.h"

namespace QuarnLib {

DirectoryDetailScreenController::DirectoryDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : DetailScreenController(owner) {
  TitleText = ToolTexts::FolderFormTitle();
  Items = {std::make_shared<DetailItem>(DetailItemKind::Text, "Name", ToolTexts::FolderText())};
}

void DirectoryDetailScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<DirectoryDetailScreenController>(TypeName, DetailScreenController::TypeName)
      .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
        // The registry hands over a plain object, while the constructor needs a screen controller
        // as owner, hence the cast.
        return std::make_shared<DirectoryDetailScreenController>(Platform::CheckedCast<BaseScreenController>(owner));
      });
}

void DirectoryDetailScreenController::UpdateTitle() { SetTitle(TitleText); }

Platform::Size DirectoryDetailScreenController::PreferredSize() {
  // Only the width is fixed; the height stays whatever the base form works out.
  return {Width, DetailScreenController::PreferredSize().Height};
}

bool DirectoryDetailScreenController::Validate(const std::shared_ptr<Platform::Object>& item) {
  auto node = std::dynamic_pointer_cast<FileNode>(item);
  // An item of another type, an unset name and an empty name are all refused with the same
  // message. A name of blanks only passes this check.
  if (!node || !node->Name || node->Name->empty()) {
    AlertHelper::ShowMessage(ToolTexts::InvalidNameText(), false);
    return false;
  }
  return true;
}

}  // namespace QuarnLib

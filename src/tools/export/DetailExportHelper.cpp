/*
 * Exports a single row by answering what the shared export flow asks of it: the data, the names
 * and the way back before saving. The owner is the row view, and the grid behind it is looked up
 * at each call, so the list and its selection are read at the moment of use.
 */
#include "tools/export/DetailExportHelper.h"

#include "platform/Errors.h"
#include "platform/NavigationController.h"
#include "platform/TypeRegistry.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

void DetailExportHelper::Register(Platform::TypeRegistry& registry) {
  registry.Register<DetailExportHelper>(TypeName)
      .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
        return std::make_shared<DetailExportHelper>(Platform::CheckedCast<OrientationScreenController>(owner));
      })
      .WithMethod("ShowExportMenu", 0, [](Platform::Object& self, const std::vector<Platform::Value>&) {
        static_cast<DetailExportHelper&>(self).ShowExportMenu();
        return Platform::Value();
      });
}

// Null when the owner is gone or is no DetailScreenController, so callers must check the result.
std::shared_ptr<BaseScreenController> DetailExportHelper::Grid() const {
  auto detail = std::dynamic_pointer_cast<DetailScreenController>(ExportOwner());
  return detail ? detail->Owner() : nullptr;
}

ExportSnapshot DetailExportHelper::Snapshot(const std::string& title) const {
  auto grid = Grid();
  // SnapshotOrShow catches this, shows it and ends the export.
  if (!grid || !grid->Data) throw Platform::InvalidOperation("The row's list is gone");
  // Without column names, ExportColumns::Select takes the exportable columns in table order.
  return TakeSnapshot(*grid->Data, {grid->Data->GetItem(grid->SelectedIndex)}, std::nullopt, title);
}

std::string DetailExportHelper::DocumentTitle() const {
  auto grid = Grid();
  return grid ? grid->Title() : std::string();
}

std::string DetailExportHelper::MailFileStem() const {
  auto owner = ExportOwner();
  return owner ? owner->Title() : std::string();
}

void DetailExportHelper::ReturnForSave() {
  auto owner = ExportOwner();
  if (!owner) return;
  if (UIHelper::IsPad()) {
    owner->NavigateBack("");
  } else if (auto navigation = owner->NavigationController()) {
    navigation->PopToViewController(owner, true);
  }
}

}  // namespace QuarnLib

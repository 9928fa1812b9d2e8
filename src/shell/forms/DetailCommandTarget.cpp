/*
 * Maps toolbar codes to calls on the owning screen. Each handler locks the owner when it runs, so
 * a command arriving after the screen has gone does nothing.
 */
#include "shell/forms/DetailCommandTarget.h"

#include "shell/app/AppUtil.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/screens/RowDetailScreenController.h"

namespace QuarnLib {

bool DetailCommandTarget::HandlesCommand(int32_t code) const {
  return code == SaveCode || code == CloseCode || code == ExportCode;
}

void DetailCommandTarget::RunCommandHandler(int32_t code, const std::shared_ptr<Platform::Object>&) {
  switch (code) {
    case SaveCode: Save(); break;
    case CloseCode: Back(); break;
    case ExportCode: Export(); break;
    default: break;
  }
}

void DetailCommandTarget::Save() {
  AppUtil::SafeInvoke([this] {
    if (auto owner = Owner()) owner->Save();
  });
}

void DetailCommandTarget::Back() {
  AppUtil::SafeInvoke([this] {
    // Goes through the screen's question about unsaved edits instead of leaving directly.
    if (auto owner = Owner()) owner->LeaveAskingFirst();
  });
}

void DetailCommandTarget::Export() {
  AppUtil::SafeInvoke([this] {
    // The cast yields null for other detail screens, which ignore the command.
    if (auto row = std::dynamic_pointer_cast<RowDetailScreenController>(Owner())) row->ShowExportMenu();
  });
}

}  // namespace QuarnLib

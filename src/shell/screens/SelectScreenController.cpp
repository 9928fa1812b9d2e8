#include "shell/screens/SelectScreenController.h"

#include "platform/NavigationItem.h"
#include "platform/TypeRegistry.h"
#include "shell/app/AppUtil.h"
#include "shell/lists/SelectListModel.h"
#include "shell/theme/TextTable.h"

namespace QuarnLib {

void SelectScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<SelectScreenController>(TypeName, MainGridScreenController::TypeName).WithFactory([] {
    return std::make_shared<SelectScreenController>();
  });
}

void SelectScreenController::Leave() {
  auto model = std::dynamic_pointer_cast<SelectListModel>(Data);
  if (model && SelectedIndex >= 0 && SelectedIndex < model->Count())
    model->PickRow(SelectedIndex);
  else
    NavigateBack("");
}

void SelectScreenController::AfterViewDidLoad() {
  MainGridScreenController::AfterViewDidLoad();
  std::weak_ptr<SelectScreenController> weak = SelfAs<SelectScreenController>();
  NavigationItem()->SetBackAction([weak] {
    AppUtil::SafeInvoke([weak] {
      if (auto self = weak.lock()) self->Leave();
    });
  });
}

std::string SelectScreenController::RowButtonLabel() const { return TextTable::ChooseText(); }

}  // namespace QuarnLib

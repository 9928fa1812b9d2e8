/*
 * Makes a grid act as a chooser by sending the navigation bar's back button through Leave, which
 * picks the highlighted row or just closes.
 */
#include "shell/screens/ChoiceScreenController.h"

#include "platform/NavigationItem.h"
#include "shell/app/AppUtil.h"
#include "shell/lists/BaseListModel.h"
#include "shell/theme/TextTable.h"

namespace QuarnLib {

void ChoiceScreenController::Leave() {
  if (Data && SelectedIndex >= 0 && SelectedIndex < Data->Count())
    Data->OnRowSelected(SelectedIndex);
  else
    NavigateBack("");
}

void ChoiceScreenController::AfterViewDidLoad() {
  MainGridScreenController::AfterViewDidLoad();
  // A strong capture would form a cycle, as the screen's own navigation item holds this action.
  std::weak_ptr<ChoiceScreenController> weak = SelfAs<ChoiceScreenController>();
  NavigationItem()->SetBackAction([weak] {
    AppUtil::SafeInvoke([weak] {
      if (auto self = weak.lock()) self->Leave();
    });
  });
}

std::string ChoiceScreenController::RowButtonLabel() const { return TextTable::ChooseText(); }

}  // namespace QuarnLib

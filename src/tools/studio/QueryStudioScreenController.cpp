/*
 * Gives the studio its first query tab when it first appears and fills it from the parent's model,
 * then leaves later tabs to the add button. FirstTabCreated separates the first appearance from
 * the following ones.
 */
#include "tools/studio/QueryStudioScreenController.h"

#include <nlohmann/json.hpp>

#include "records/AnswerValue.h"
#include "records/ChildParameter.h"
#include "model/store/AppSettings.h"
#include "platform/TypeRegistry.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/lists/BaseListModel.h"
#include "tools/ToolTexts.h"

namespace QuarnLib {

QueryStudioScreenController::QueryStudioScreenController() {
  AllowsAddingTabs = true;
  KeepsFirstTab = false;
  ShowsNavigationBar = false;
}

void QueryStudioScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<QueryStudioScreenController>(TypeName, MultiTabScreenController::TypeName).WithFactory([] {
    return std::make_shared<QueryStudioScreenController>();
  });
}

void QueryStudioScreenController::AddTabAction() { AddTab(ToolTexts::DefaultTabTitle()); }

bool QueryStudioScreenController::PrefersStatusBarHidden() const {
  auto application = QuarnLibApplication::Current();
  return application && application->Settings && !application->Settings->ShowStatusBar;
}

void QueryStudioScreenController::AfterViewWillAppear() {
  MultiTabScreenController::AfterViewWillAppear();
  // The flag stays set after the tabs are closed, so an emptied studio reappears empty.
  if (FirstTabCreated) return;
  // The tab must exist before the prefill, which writes into CurrentTab and gives up without one.
  AddTab("");
  PrefillFromParent();
  FirstTabCreated = true;
}

void QueryStudioScreenController::PrefillFromParent() {
  if (!Parent) return;
  auto model = std::dynamic_pointer_cast<BaseListModel>(Parent->Data.lock());
  auto answer = model ? std::dynamic_pointer_cast<AnswerValue>(model->LastAnswer) : nullptr;
  // The type check guards the conversion below, which throws for a JSON value that is not a
  // string.
  if (!answer || !answer->Value.is_string() || !CurrentTab) return;
  if (auto page = std::dynamic_pointer_cast<QueryScreenController>(CurrentTab->Screen))
    page->SetQueryText(answer->Value.get<std::string>());
}

}  // namespace QuarnLib

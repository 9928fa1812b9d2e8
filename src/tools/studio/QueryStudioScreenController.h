// The query studio: a tab host whose every tab is a query screen. Tabs are
// added with the add button and closed with each tab's close button; the
// first tab is made at the first appearance (filled with the opening
// level's last answer when that is a text), so showing the studio again
// keeps its tabs. Its node's model (the kind's command class) runs every
// tab's query and carries the save, open and mail commands.
#pragma once

#include "shell/screens/MultiTabScreenController.h"
#include "tools/studio/QueryScreenController.h"

namespace QuarnLib {

class QueryStudioScreenController : public MultiTabScreenControllerOf<QueryScreenController> {
 public:
  static constexpr const char* TypeName = "QueryStudioScreenController";

  QueryStudioScreenController();

  bool FirstTabCreated = false;

  // The add button: a tab with the default tab title.
  void AddTabAction() override;
  // The current tab's query text = the opening level's last answer, when
  // that is a text.
  void PrefillFromParent();
  bool PrefersStatusBarHidden() const override;
  void AfterViewWillAppear() override;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib

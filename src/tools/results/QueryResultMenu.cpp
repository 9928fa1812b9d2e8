/*
 * Fills the result grid's menu with chart, export and mail entries, each finding the grid's model
 * only when it is tapped.
 */
#include "tools/results/QueryResultMenu.h"

#include "tools/TableDataExtensions.h"
#include "tools/ToolTexts.h"
#include "tools/results/QueryResultModel.h"

namespace QuarnLib {

void QueryResultMenu::AddEntries() {
  auto weak = WeakSelf();
  // Takes a plain function pointer, so the entries' lambdas must not capture anything. The menu is
  // held weakly, and an owner screen with another kind of model makes the entry do nothing.
  auto onModel = [weak](void (*action)(QueryResultModel&)) {
    return [weak, action](MenuItem&) {
      auto menu = weak.lock();
      if (!menu) return;
      if (auto model = std::dynamic_pointer_cast<QueryResultModel>(menu->OwnerScreen()->Data)) action(*model);
    };
  };
  AddClosingMenuItem(ToolTexts::ResultMenuChart(), ChartIcon, onModel([](QueryResultModel& m) { m.NewChart(); }));
  AddClosingMenuItem(ToolTexts::ResultMenuExport(), ExportIcon,
                     onModel([](QueryResultModel& m) { TableDataExtensions::ExportRows(m); }));
  AddClosingMenuItem(ToolTexts::ResultMenuMail(), MailIcon,
                     onModel([](QueryResultModel& m) { TableDataExtensions::MailPageAsCsv(m); }));
}

}  // namespace QuarnLib

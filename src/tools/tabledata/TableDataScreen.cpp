/*
 * Shows table data that the screen already holds, and loads it only when there is none.
 */
#include "tools/tabledata/TableDataScreen.h"

#include "platform/TypeRegistry.h"
#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

// With a data object present, DataLoaded runs directly and the base class's load is skipped.
void TableDataScreen::LoadData() {
  if (Data && Data->DataObject)
    DataLoaded();
  else
    MainGridScreenController::LoadData();
}

void TableDataScreen::Register(Platform::TypeRegistry& registry) {
  registry.Register<TableDataScreen>(TypeName, MainGridScreenController::TypeName).WithFactory([] {
    return std::make_shared<TableDataScreen>();
  });
}

}  // namespace QuarnLib

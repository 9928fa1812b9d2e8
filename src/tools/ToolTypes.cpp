#include "tools/ToolTypes.h"

#include "platform/TypeRegistry.h"
#include "shell/lists/ConnectionListBase.h"
#include "tools/BridgeDetailScreenController.h"
#include "tools/BridgeListModel.h"
#include "tools/tabledata/FilterDetailScreenController.h"
#include "tools/tabledata/FilterListModel.h"
#include "tools/tabledata/FormFieldDetailScreenController.h"
#include "tools/tabledata/FormFieldListModel.h"
#include "tools/tabledata/SortDetailScreenController.h"
#include "tools/tabledata/SortListModel.h"
#include "tools/tabledata/TableDataModel.h"
#include "tools/tabledata/TableDataScreen.h"
#include "tools/tabledata/TableRowDetailScreenController.h"

namespace QuarnLib {

void RegisterToolTypes(Platform::TypeRegistry& registry) {
  registry.Register<BridgeListModel>(BridgeListModel::TypeName, ConnectionListBase::TypeName).WithFactory([] {
    return std::make_shared<BridgeListModel>();
  });
  BridgeDetailScreenController::Register(registry);
  // A table's paged rows, its condition lists and its data-entry forms.
  TableDataModel::Register(registry);
  TableDataScreen::Register(registry);
  TableRowDetailScreenController::Register(registry);
  FilterListModel::Register(registry);
  FilterDetailScreenController::Register(registry);
  SortListModel::Register(registry);
  SortDetailScreenController::Register(registry);
  FormFieldListModel::Register(registry);
  FormFieldDetailScreenController::Register(registry);
}

}  // namespace QuarnLib

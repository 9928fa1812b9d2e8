#include "tools/ToolTypes.h"

#include "platform/TypeRegistry.h"
#include "shell/lists/ConnectionListBase.h"
#include "tools/BridgeDetailScreenController.h"
#include "tools/BridgeListModel.h"
#include "tools/charts/ChartDetailScreenController.h"
#include "tools/charts/ChartListModel.h"
#include "tools/charts/PlotChartScreenController.h"

namespace QuarnLib {

void RegisterToolTypes(Platform::TypeRegistry& registry) {
  registry.Register<BridgeListModel>(BridgeListModel::TypeName, ConnectionListBase::TypeName).WithFactory([] {
    return std::make_shared<BridgeListModel>();
  });
  BridgeDetailScreenController::Register(registry);
  registry.Register<ChartListModel>(ChartListModel::TypeName, BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<ChartListModel>();
  });
  ChartDetailScreenController::Register(registry);
  PlotChartScreenController::Register(registry);
}

}  // namespace QuarnLib

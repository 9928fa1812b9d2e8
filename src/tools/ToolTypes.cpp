#include "tools/ToolTypes.h"

#include "platform/TypeRegistry.h"
#include "shell/lists/ConnectionListBase.h"
#include "tools/BridgeDetailScreenController.h"
#include "tools/BridgeListModel.h"
#include "tools/export/DetailExportHelper.h"

namespace QuarnLib {

void RegisterToolTypes(Platform::TypeRegistry& registry) {
  registry.Register<BridgeListModel>(BridgeListModel::TypeName, ConnectionListBase::TypeName).WithFactory([] {
    return std::make_shared<BridgeListModel>();
  });
  BridgeDetailScreenController::Register(registry);
  DetailExportHelper::Register(registry);
}

}  // namespace QuarnLib

#include <iostream>
#include <string>
#include <vector>

#include "databases/DatabaseCatalogs.h"
#include "databases/DatabaseTypes.h"
#include "colours/picker/ColorPickerViewController.h"
#include "model/protocol/BridgeDispatcher.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/TypeRegistry.h"
#include "platform/driver/Terminal.h"
#include "shell/app/AppUtil.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypes.h"
#include "tools/ToolTypes.h"

// The application's own option, taken before the terminal program reads the
// rest: --compact runs the compact navigation of the small devices, which
// skips the tab hosts (a connection opens its databases, a schema its
// tables, a table its data). It holds for the life of the process.
constexpr const char* CompactOption = "--compact";

// The application on the platform layer: the types, node catalogues and
// bridge operations are registered, then the terminal program starts the
// delegate registered as "AppDelegate".
int main(int argc, char** argv) {
  QuarnLib::RegisterShellTypes(Platform::TypeRegistry::App());
  QuarnLib::RegisterToolTypes(Platform::TypeRegistry::App());
  QuarnLib::RegisterDatabaseCatalogs();
  QuarnLib::RegisterDatabaseTypes(Platform::TypeRegistry::App());
  QuarnLib::ColorPicker::ColorPickerViewController::Register(Platform::TypeRegistry::App());
  QuarnLib::RegisterBridgeOperations(Platform::BridgeOperationRegistry::Default());
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == CompactOption) QuarnLib::AppUtil::SetCompactNavigation(true);
    else args.emplace_back(argv[i]);
  }
  return Platform::Terminal::Run(args, QuarnLib::QuarnLibApplication::AppDelegateTypeName, std::cin, std::cout,
                                 std::cerr);
}

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "databases/DatabaseCatalogs.h"
#include "databases/DatabaseTypes.h"
#include "model/protocol/BridgeDispatcher.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/SystemMemory.h"
#include "platform/TypeRegistry.h"
#include "platform/driver/Terminal.h"
#include "shell/app/AppUtil.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypes.h"
#include "tools/ToolTypes.h"

// The application on the platform layer: the types, node catalogues and
// bridge operations are registered, then the terminal program starts the
// delegate registered as "AppDelegate". The application's own option
// switches the database trees to compact navigation (no category menus),
// which the phone and pad builds choose at build time.
int main(int argc, char** argv) {
  Platform::UseSystemPagesForLargeBlocks();
  QuarnLib::RegisterShellTypes(Platform::TypeRegistry::App());
  QuarnLib::RegisterToolTypes(Platform::TypeRegistry::App());
  QuarnLib::RegisterDatabaseCatalogs();
  QuarnLib::RegisterDatabaseTypes(Platform::TypeRegistry::App());
  QuarnLib::RegisterBridgeOperations(Platform::BridgeOperationRegistry::Default());
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string compactOption = "--compact-navigation";
  if (auto compact = std::find(args.begin(), args.end(), compactOption); compact != args.end()) {
    QuarnLib::AppUtil::SetCompactNavigation(true);
    args.erase(compact);
  }
  const int status = Platform::Terminal::Run(args, QuarnLib::QuarnLibApplication::AppDelegateTypeName, std::cin,
                                             std::cout, std::cerr);
  if (std::find(args.begin(), args.end(), "--help") != args.end())
    std::cout << "\nApplication option:\n  " << compactOption
              << "  the database trees open their lists directly, without the category menus\n";
  return status;
}

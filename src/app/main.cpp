#include <iostream>
#include <string>
#include <vector>

#include "PlaceholderApplication.h"
#include "platform/TypeRegistry.h"
#include "platform/driver/Terminal.h"

// The application on the platform layer: the terminal program starts the
// delegate registered as "AppDelegate".
int main(int argc, char** argv) {
  QuarnApp::RegisterPlaceholderTypes(Platform::TypeRegistry::App());
  std::vector<std::string> args(argv + 1, argv + argc);
  return Platform::Terminal::Run(args, "AppDelegate", std::cin, std::cout, std::cerr);
}

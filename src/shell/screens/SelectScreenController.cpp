/*
 * Makes the choice screen creatable by its registered name, through a factory that takes no
 * arguments.
 */
#include "shell/screens/SelectScreenController.h"

#include "platform/TypeRegistry.h"

namespace QuarnLib {

void SelectScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<SelectScreenController>(TypeName, MainGridScreenController::TypeName).WithFactory([] {
    return std::make_shared<SelectScreenController>();
  });
}

}  // namespace QuarnLib

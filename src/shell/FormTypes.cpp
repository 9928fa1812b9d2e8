/*
 * Enters the shell's screens and list models into a type registry by name, the list models
 * together with the name of their base.
 */
#include "shell/FormTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/driver/DriverHints.h"
#include "shell/BaseListModel.h"
#include "shell/ChoiceActionModel.h"
#include "shell/ChoiceListModel.h"
#include "shell/ConnectionListBase.h"
#include "shell/DetailScreenController.h"
#include "shell/MultiTabScreenController.h"
#include "shell/RowDetailScreenController.h"
#include "shell/SelectListModel.h"
#include "shell/SelectScreenController.h"
#include "shell/VerticalMenuScreenController.h"

namespace QuarnLib {

namespace {

// Model needs a default constructor, since the factory calls make_shared without arguments; it
// captures nothing and makes a new instance on each call.
template <class Model>
void RegisterModel(Platform::TypeRegistry& registry, const char* name, const char* base) {
  registry.Register<Model>(name, base).WithFactory([] { return std::make_shared<Model>(); });
}

}  // namespace

void RegisterFormTypes(Platform::TypeRegistry& registry) {
  DetailScreenController::Register(registry);
  RowDetailScreenController::Register(registry);
  SelectScreenController::Register(registry);
  MultiTabScreenController::Register(registry);
  // Entered without a factory here, unlike the three models below.
  registry.Register<ConnectionListBase>(ConnectionListBase::TypeName, BaseListModel::TypeName);
  RegisterModel<ChoiceListModel>(registry, ChoiceListModel::TypeName, BaseListModel::TypeName);
  // This model and the next name ChoiceListModel as their base, which the line above has entered
  // by then.
  RegisterModel<ChoiceActionModel>(registry, ChoiceActionModel::TypeName, ChoiceListModel::TypeName);
  RegisterModel<SelectListModel>(registry, SelectListModel::TypeName, ChoiceListModel::TypeName);
  registry.Register<VerticalMenuScreenController>(VerticalMenuScreenController::TypeName);
  // The hints use the same type name as key as the registry entry, so the two must change
  // together.
  Platform::DriverHints::Register(VerticalMenuScreenController::TypeName, {"menu", "menu", "m"});
}

}  // namespace QuarnLib

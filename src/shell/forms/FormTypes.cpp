/*
 * Fills the type registry with the form, menu, choice-list and tab types, and tells the driver how
 * to name some of them and when a form has unsaved edits. Some types register themselves through
 * their own Register method, while the rest are registered here under a name and, where they have
 * one, the name of their base type.
 */
#include "shell/forms/FormTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/driver/DriverHints.h"
#include "shell/lists/BaseListModel.h"
#include "shell/lists/ChoiceActionModel.h"
#include "shell/lists/ChoiceListModel.h"
#include "shell/screens/ColumnSelectOrderScreenController.h"
#include "shell/lists/ConnectionListBase.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/forms/DetailScreenDataSource.h"
#include "shell/screens/MultiTabScreenController.h"
#include "shell/screens/RowDetailScreenController.h"
#include "shell/lists/SelectListModel.h"
#include "shell/screens/SelectScreenController.h"
#include "shell/screens/VerticalMenuScreenController.h"

namespace QuarnLib {

namespace {

// The factory calls make_shared without arguments, so Model needs a default constructor. The base
// is passed as a name, and this template does not compare it with the C++ base class.
template <class Model>
void RegisterModel(Platform::TypeRegistry& registry, const char* name, const char* base) {
  registry.Register<Model>(name, base).WithFactory([] { return std::make_shared<Model>(); });
}

}  // namespace

void RegisterFormTypes(Platform::TypeRegistry& registry) {
  DetailScreenController::Register(registry);
  RowDetailScreenController::Register(registry);
  // Made by the grid screens themselves, with the columns to offer.
  registry.Register<ColumnSelectOrderScreenController>(ColumnSelectOrderScreenController::TypeName,
                                                       DetailScreenController::TypeName);
  SelectScreenController::Register(registry);
  MultiTabScreenController::Register(registry);
  // Registered by name and base only, without the factory that the models below receive.
  registry.Register<ConnectionListBase>(ConnectionListBase::TypeName, BaseListModel::TypeName);
  // Comes before the two models that name ChoiceListModel as their base.
  RegisterModel<ChoiceListModel>(registry, ChoiceListModel::TypeName, BaseListModel::TypeName);
  RegisterModel<ChoiceActionModel>(registry, ChoiceActionModel::TypeName, ChoiceListModel::TypeName);
  RegisterModel<SelectListModel>(registry, SelectListModel::TypeName, ChoiceListModel::TypeName);
  // A row's NULL button is named after its row: n2 beside f2.
  registry.Register<NullButton>(NullButton::TypeName);
  Platform::DriverHints::Register(NullButton::TypeName, {"NULL button", "", "n"});
  registry.Register<VerticalMenuScreenController>(VerticalMenuScreenController::TypeName);
  Platform::DriverHints::Register(VerticalMenuScreenController::TypeName, {"menu", "menu", "m"});
  // A form's unsaved edits are what its Back asks about.
  Platform::DriverHints::RegisterUnsavedCheck([](const Platform::Object& screen) {
    // The cast gives null for other kinds of screen, which then report no unsaved edits. A form
    // needs both flags: edits on a form without a save button do not count.
    const auto* form = dynamic_cast<const DetailScreenController*>(&screen);
    return form && form->HasEdits && form->ShowsSaveButton;
  });
}

}  // namespace QuarnLib

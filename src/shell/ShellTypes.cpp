/*
 * Fills the type registry with the shell's types, so that they can be found by a text name.
 * RegisterShellTypes works on the registry its caller passes in: first the application delegates,
 * then the list model and the main grid screen through their own Register functions, then the grid
 * adapters, then views and controls. The delegates and adapters get a factory lambda here, while
 * the views and controls are given by name alone. Driver hints follow, and the same registry then
 * goes on to RegisterFormTypes.
 */
#include "shell/ShellTypes.h"

#include "shell/FormTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/driver/DriverHints.h"
#include "shell/BaseListModel.h"
#include "shell/ColumnAdapter.h"
#include "shell/DetailTableViewCell.h"
#include "shell/GridScreenController.h"
#include "shell/GridView.h"
#include "shell/HorizontalPickerView.h"
#include "shell/MainGridScreenController.h"
#include "shell/PopupScreenController.h"
#include "shell/QuarnLibApplication.h"
#include "shell/ShellTypeNames.h"
#include "shell/ThemedControls.h"
#include "shell/TileAdapter.h"
#include "shell/TouchView.h"

namespace QuarnLib {

namespace {

// Registers one adapter type with a factory that takes an owner: an adapter is built around a grid
// screen, so the owner passes through CheckedCast to GridScreenController before construction. A
// type used here needs a constructor that accepts that pointer.
template <class Adapter>
void RegisterAdapter(Platform::TypeRegistry& registry, const char* name, const char* base) {
  registry.Register<Adapter>(name, base).WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) {
    return std::make_shared<Adapter>(Platform::CheckedCast<GridScreenController>(owner));
  });
}

}  // namespace

void RegisterShellTypes(Platform::TypeRegistry& registry) {
  registry.Register<QuarnLibApplication>(QuarnLibApplication::TypeName).WithFactory([] {
    return std::make_shared<QuarnLibApplication>();
  });
  // The second argument names the base type, here the library's delegate under the name registered
  // just above.
  registry.Register<AppDelegate>(QuarnLibApplication::AppDelegateTypeName, QuarnLibApplication::TypeName)
      .WithFactory([] { return std::make_shared<AppDelegate>(); });
  BaseListModel::Register(registry);
  MainGridScreenController::Register(registry);
  RegisterAdapter<TileAdapter>(registry, TypeNames::TileAdapter, "");
  RegisterAdapter<UnpagedTileAdapter>(registry, TypeNames::UnpagedTileAdapter, TypeNames::TileAdapter);
  RegisterAdapter<ColumnAdapter>(registry, TypeNames::ColumnAdapter, "");
  RegisterAdapter<UnpagedColumnAdapter>(registry, TypeNames::UnpagedColumnAdapter, TypeNames::ColumnAdapter);
  // Views and controllers the platform names (the driver shows these names
  // and finds roles by them).
  registry.Register<HorizontalPickerView>("HorizontalPickerView");
  registry.Register<PopupScreenController>(PopupScreenController::TypeName);
  registry.Register<GridView>(GridView::TypeName);
  registry.Register<TouchView>(TouchView::TypeName);
  registry.Register<DetailTableViewCell>(DetailTableViewCell::TypeName);
  registry.Register<ImageButton>(ImageButton::TypeName);
  registry.Register<ImageView>(ImageView::TypeName);
  registry.Register<MetroLabel>(MetroLabel::TypeName);
  registry.Register<RowHeaderLabel>(RowHeaderLabel::TypeName);
  registry.Register<RowLabel>(RowLabel::TypeName);
  registry.Register<ToolbarButton>(ToolbarButton::TypeName);
  Platform::DriverHints::Register("HorizontalPickerView", {"page picker", "page-picker", "pp"});
  Platform::DriverHints::Register(PopupScreenController::TypeName, {"popup", "popup", ""});
  RegisterFormTypes(registry);
}

}  // namespace QuarnLib

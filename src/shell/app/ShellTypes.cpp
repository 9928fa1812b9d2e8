/*
 * Makes the shell's types known by name to the type registry and gives the platform driver the
 * words and labels it uses for some of them. RegisterShellTypes is the single entry point. It
 * registers the delegates, the list model, the main grid screen, the adapters and the views, then
 * adds the driver hints, and finally passes the registry to RegisterFormTypes. The registry
 * belongs to the caller, whereas the hints go to DriverHints through static calls.
 */
#include "shell/app/ShellTypes.h"

#include <string_view>

#include "shell/forms/FormTypes.h"

#include "colours/ColorHelper.h"
#include "platform/TypeRegistry.h"
#include "platform/driver/DriverHints.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/CommandTable.h"
#include "shell/grid/ColumnAdapter.h"
#include "shell/forms/DetailTableViewCell.h"
#include "shell/screens/GridScreenController.h"
#include "shell/grid/GridView.h"
#include "shell/forms/HorizontalPickerView.h"
#include "shell/forms/KeyBoardNagivator.h"
#include "shell/screens/MainGridScreenController.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/theme/ThemedControls.h"
#include "shell/grid/TileAdapter.h"
#include "shell/theme/TouchView.h"

namespace QuarnLib {

namespace {

// The adapter type is fixed by the template argument, so the lambda captures nothing and each call
// makes a new adapter for the owner it is given. The owner arrives as a plain Platform::Object and
// has to be cast to GridScreenController, the type the adapters are built with.
template <class Adapter>
void RegisterAdapter(Platform::TypeRegistry& registry, const char* name, const char* base) {
  registry.Register<Adapter>(name, base).WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) {
    return std::make_shared<Adapter>(Platform::CheckedCast<GridScreenController>(owner));
  });
}

// The keyboard bar shows tinted toolbar icons; the driver's bar verbs find
// them by their labels.
void RegisterKeyboardBarHints() {
  // The labels come from KeyBoardNagivator's own constants, so a label changed there changes here
  // as well. The verb "prev", for example, is tied to whatever PreviousLabel holds.
  const std::pair<const char*, std::string_view> verbs[] = {{"prev", KeyBoardNagivator::PreviousLabel},
                                                            {"next", KeyBoardNagivator::NextLabel},
                                                            {"hide", KeyBoardNagivator::HideLabel},
                                                            {"row", KeyBoardNagivator::RowLabel}};
  for (const auto& [verb, label] : verbs) Platform::DriverHints::RegisterAccessory(verb, std::string(label));
}

}  // namespace

void RegisterShellTypes(Platform::TypeRegistry& registry) {
  // Constructing the application also makes it the one Current() returns. It has to be created by
  // make_shared, because Current() locks a weak pointer to the object and would give null for one
  // that no shared_ptr owns.
  registry.Register<QuarnLibApplication>(QuarnLibApplication::TypeName).WithFactory([] {
    return std::make_shared<QuarnLibApplication>();
  });
  registry.Register<AppDelegate>(QuarnLibApplication::AppDelegateTypeName, QuarnLibApplication::TypeName)
      .WithFactory([] { return std::make_shared<AppDelegate>(); });
  BaseListModel::Register(registry);
  MainGridScreenController::Register(registry);
  RegisterAdapter<TileAdapter>(registry, TypeNames::TileAdapter, "");
  // Each unpaged adapter names its plain counterpart as base, and that counterpart is registered
  // on the line before.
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
  // The first argument has to match the name used at registration. For the picker that name is a
  // literal written in both places, so a rename must change both.
  Platform::DriverHints::Register("HorizontalPickerView", {"page picker", "page-picker", "pp"});
  Platform::DriverHints::Register(PopupScreenController::TypeName, {"popup", "popup", ""});
  RegisterKeyboardBarHints();
  RegisterFormTypes(registry);
}

}  // namespace QuarnLib

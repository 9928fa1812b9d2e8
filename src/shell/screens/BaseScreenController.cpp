/*
 * Builds the screen of a node and carries it from loading to the opening of the next screen.
 * CreateScreen sets node and parent right after creating the object, because loading the view
 * makes the list model from that node. The first appearance then fills bars, title and toolbar.
 * Opening a row packs node, parent, model and selected item into a ChildParameter, which becomes
 * the parent of the next screen. Screens and models are created by name through the type registry,
 * so the node descriptor decides which classes are used.
 */
#include "shell/screens/BaseScreenController.h"

#include <nlohmann/json.hpp>

#include "records/ChildParameter.h"
#include "records/DatabaseNodeDescriptor.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/Toolbar.h"
#include "platform/TypeRegistry.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/CommandTable.h"
#include "shell/nodes/KindTable.h"
#include "shell/screens/MainGridScreenController.h"
#include "shell/menus/MenuChoice.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeTitleWords.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

BaseScreenController::BaseScreenController() = default;
BaseScreenController::BaseScreenController(std::string nibName) : OrientationScreenController(std::move(nibName)) {}
BaseScreenController::~BaseScreenController() = default;

std::shared_ptr<BaseScreenController> BaseScreenController::Create(const std::string& nodeName,
                                                                   const std::shared_ptr<ChildParameter>& parent) {
  return CreateScreen(nodeName, parent, MainGridScreenController::TypeName);
}

std::shared_ptr<BaseScreenController> BaseScreenController::CreateScreen(const std::string& nodeName,
                                                                         const std::shared_ptr<ChildParameter>& parent,
                                                                         const std::string& defaultType) {
  auto node = NodeFactory::GetNode(nodeName, parent);
  // An empty ScreenType counts as a missing one, so both lead to the default type.
  std::string type = node->ScreenType && !node->ScreenType->empty() ? *node->ScreenType : defaultType;
  auto screen = Platform::CheckedCast<BaseScreenController>(Platform::TypeRegistry::App().Create(type));
  screen->Node = node;
  screen->Parent = parent;
  return screen;
}

void BaseScreenController::Reload() {
  RefreshBars();
  ClearSelection();
  ShowNavigationBar(ShowsNavigationBar);
  UpdateTitle();
  BuildActionBar();
}

void BaseScreenController::ShowNavigationBar(bool show) {
  if (auto navigation = NavigationController()) navigation->SetNavigationBarHidden(!show, false);
}

void BaseScreenController::UpdateTitle() {
  std::optional<std::string> title = Data ? Data->Title() : std::nullopt;
  // The node's own title (the fallback of every model) reads as words; a
  // title taken from a row above is shown as the server wrote it.
  if (Node && (!title || title->empty() || title == Node->Title)) title = NodeTitleWords::Words(Node->Title);
  SetTitle(title.value_or(""));
}

void BaseScreenController::CreateModel() {
  if (!Node || !Node->ModelType || Node->ModelType->empty()) return;
  Data = Platform::CheckedCast<BaseListModel>(Platform::TypeRegistry::App().Create(*Node->ModelType));
  Data->SetScreen(SelfAs<BaseScreenController>());
}

std::shared_ptr<ChildParameter> BaseScreenController::GetChildParameter() {
  auto parameter = std::make_shared<ChildParameter>();
  parameter->Parent = Parent;
  parameter->Node = Node;
  parameter->Data = Data;
  // Without a selected row the parameter still carries node and model, but no item; a menu node
  // cannot be opened from such a parameter.
  if (SelectedIndex != -1 && Data) parameter->Item = Data->GetItem(SelectedIndex);
  return parameter;
}

// Finds the child's name first: on a menu from the selected choice, otherwise from ChildNodeName
// or from the model method that replaces it. The child node then decides whether a model method
// runs, a message appears or a new screen is pushed. An empty name opens nothing.
void BaseScreenController::OpenChildNode(bool directOnly) {
  auto parameter = GetChildParameter();
  std::optional<std::string> childName;
  std::optional<std::string> saved;
  auto& registry = Platform::TypeRegistry::App();
  // A method name counts only when the model's type is registered and has that method; otherwise
  // the caller falls through to its next case.
  auto hasMethod = [&](const std::optional<std::string>& method) {
    return Data && method && !method->empty() && registry.TypeOf(*Data) && registry.HasMethod(*Data, *method);
  };
  if (Node->IsMenu) {
    auto choice = std::dynamic_pointer_cast<MenuChoice>(parameter->Item);
    if (!choice) throw Platform::InvalidCast("the selected row of a menu is no menu choice");
    auto node = choice->ChoiceNode();
    if (!node) throw Platform::InvalidCast("the menu choice carries no node");
    childName = node->Name;
  } else {
    saved = Node->ChildNodeName;
    auto database = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(Node);
    if (database && !directOnly && hasMethod(database->ChildNodeMethod)) {
      Platform::Value result = registry.Invoke(*Data, *database->ChildNodeMethod, {});
      // The name is written into the node that `parameter` shares, so it is visible there while
      // the child is made. A result that is not text clears it, and nothing opens.
      Node->ChildNodeName = result.is_string() ? std::optional<std::string>(result.get<std::string>()) : std::nullopt;
    }
    childName = Node->ChildNodeName;
  }
  if (childName && !childName->empty()) {
    auto childNode = NodeFactory::GetNode(*childName, parameter);
    auto database = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(childNode);
    // The child node names this method, but it runs on the present screen's model, in place of
    // pushing a screen.
    if (database && hasMethod(database->OpenMethod)) {
      registry.Invoke(*Data, *database->OpenMethod, {});
    } else if (auto unavailable = NotAvailableText(*childNode)) {
      AlertHelper::ShowMessage(*unavailable, false);
    } else {
      // Create asks the factory for the node again; `childNode` served only to choose between the
      // three cases.
      Push(Create(*childName, parameter));
    }
  }
  // Puts back the name the method replaced, so that the next opening starts from the node's own
  // value.
  if (!Node->IsMenu) Node->ChildNodeName = saved;
}

std::optional<std::string> BaseScreenController::NotAvailableText(const NodeDescriptor& node) {
  // A node that names no model type passes as available, since its screen needs no list model.
  if (!node.ModelType || node.ModelType->empty() || Platform::TypeRegistry::App().CanCreate(*node.ModelType))
    return std::nullopt;
  return TextTable::FormatText("NotAvailableText", {node.Title.value_or(node.Name.value_or(""))});
}

int32_t BaseScreenController::GetDatabaseKind() const {
  return Node ? KindTable::DatabaseKindOf(Node->KindName) : 0;
}

void BaseScreenController::NotifyRowSelected(int row) {
  if (Data) Data->OnRowSelected(row);
}

void BaseScreenController::CommandStarting(const BridgeCommand&) { ShowBusy(); }
void BaseScreenController::CommandFinished(const ExecutionResult&) { HideBusy(); }

void BaseScreenController::ClearSelection() {
  SelectedIndex = -1;
  ActionCode = 0;
}

// Gives the name the object's type is registered under, or an empty text for an unregistered type.
std::string BaseScreenController::GetScreenType() {
  auto entry = Platform::TypeRegistry::App().TypeOf(*this);
  return entry ? entry->Name() : std::string();
}

void BaseScreenController::ApplyTheme() {
  auto navigation = NavigationController();
  if (!navigation) return;
  UIHelper::StyleNavigationBar(*navigation->NavigationBar());
  UIHelper::ApplyViewStyle(*navigation->Toolbar());
}

void BaseScreenController::UpdateToolbar() {
  // Looks at the direct container only: a screen held by anything but a navigation controller
  // changes no toolbar.
  auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(ParentViewController());
  if (!navigation) return;
  bool hasActions = Node && Node->Actions && !Node->Actions->empty();
  navigation->SetToolbarHidden(!hasActions, true);
  UIHelper::ApplyViewStyle(*navigation->Toolbar());
}

void BaseScreenController::BuildActionBar() {
  if (!Node || !Node->Actions || Node->Actions->empty()) return;
  // Made anew on each call, so that the buttons work on the model held now, which may have been
  // exchanged just before Reload.
  ActionBar = std::make_shared<CommandTable>();
  ActionBar->Show(Data, *this, Node->Actions);
}

void BaseScreenController::RefreshBars() {
  ShowNavigationBar(ShowsNavigationBar);
  UpdateTitle();
}

void BaseScreenController::SetTitle(const std::string& text) { Platform::ViewController::SetTitle(text); }

void BaseScreenController::AfterViewDidLoad() {
  OrientationScreenController::AfterViewDidLoad();
  // Derived screens call this method before their own set-up, so the model a node names exists by
  // the time they build on it.
  CreateModel();
  GetScreenType();
}

void BaseScreenController::AfterViewWillAppear() {
  OrientationScreenController::AfterViewWillAppear();
  ApplyTheme();
  // Reload clears the selection, so it runs on the first appearance only; coming back from a child
  // screen keeps the selected row.
  if (!appeared_) {
    appeared_ = true;
    Reload();
  }
  // The bar belongs to the navigation controller, which other screens share, so its state is set
  // again on each appearance.
  ShowNavigationBar(ShowsNavigationBar);
  UpdateToolbar();
}

}  // namespace QuarnLib

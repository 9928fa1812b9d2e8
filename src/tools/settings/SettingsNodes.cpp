/*
 * Describes two screens as nodes and registers their builders by name. It also opens a child by
 * node name, by lending that name to the node of the calling screen for the length of one call.
 */
#include "tools/settings/SettingsNodes.h"

#include "records/NodeDescriptor.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/theme/ShellImages.h"
#include "tools/settings/SettingsLauncherModel.h"
#include "tools/settings/SettingsTexts.h"
#include "tools/web/WebViewScreenController.h"

namespace QuarnLib::SettingsNodes {

namespace {

std::shared_ptr<NodeDescriptor> Launcher(const std::string& name, const std::shared_ptr<ChildParameter>&) {
  auto node = std::make_shared<NodeDescriptor>();
  node->Name = name;
  node->Title = SettingsTexts::LauncherTitle();
  node->ImageName = ShellImages::ListImage;
  node->ModelType = SettingsLauncherModel::TypeName;
  node->Actions = std::vector<int32_t>{12};
  // A row opens through its open button.
  node->ShowsDetailButton = true;
  NodeFactory::ApplyAdapters(*node, AdapterChoice::TilesOnly);
  return node;
}

std::shared_ptr<NodeDescriptor> WebPage(const std::string& name, const std::shared_ptr<ChildParameter>&) {
  auto node = std::make_shared<NodeDescriptor>();
  node->Name = name;
  node->Title = SettingsTexts::WebTitle();
  node->ImageName = ShellImages::QueryImage;
  node->ScreenType = WebViewScreenController::TypeName;
  node->Actions = WebViewScreenController::Actions;
  NodeFactory::ApplyAdapters(*node, AdapterChoice::None);
  return node;
}

}  // namespace

void Register() {
  NodeCatalogs::RegisterNodeBuilder(SettingsNode, Launcher);
  NodeCatalogs::RegisterNodeBuilder(WebViewNode, WebPage);
}

// Does nothing for a screen without a node. If the node's child name is A and B is asked for,
// OpenChildNode sees B, and A is back when this returns or throws.
void OpenNamedChild(BaseScreenController& screen, const char* nodeName) {
  if (!screen.Node) return;
  auto saved = screen.Node->ChildNodeName;
  screen.Node->ChildNodeName = nodeName;
  try {
    screen.OpenChildNode(false);
  } catch (...) {
    // Put back on failure as well; otherwise the screen's next ordinary opening would lead to the
    // borrowed child.
    screen.Node->ChildNodeName = saved;
    throw;
  }
  screen.Node->ChildNodeName = saved;
}

}  // namespace QuarnLib::SettingsNodes

// TableDataExtensions: node items, titles, the two table menus and the
// condition lists.
#include "tools/TableDataExtensions.h"

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeQueryResponse.h"
#include "records/ChildParameter.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/ResultTable.h"
#include "records/TileItem.h"
#include "platform/BarButtonItem.h"
#include "platform/Errors.h"
#include "platform/View.h"
#include "shell/grid/TileAdapter.h"
#include "shell/lists/BaseListModel.h"
#include "shell/menus/ModeCommandMenu.h"
#include "shell/menus/PopupPlacement.h"
#include "shell/menus/ResultSetMenu.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "shell/theme/UIHelper.h"
#include "tools/tabledata/TableDataTexts.h"

namespace QuarnLib {

namespace {

// Gives the user what a grid screen's node has to show: tile entries, row images, the title, two
// popup menus and the filter and sort lists. The operations start from the model and reach the
// node through its screen, so a screen that is gone ends the action with an error instead of a
// null access. Nothing is kept between calls. The one field written is the node's ChildNodeName,
// which OpenConditionList borrows while a list opens on a phone and then puts back.
std::string TextOf(const Platform::Value& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// The casts decide where the popup is anchored: a bar button first, then a view. A null sender
// fails both casts and ends in the ArgumentError too.
void ShowMenuFrom(PopupMenu& menu, const std::shared_ptr<Platform::Object>& sender) {
  if (auto item = std::dynamic_pointer_cast<Platform::BarButtonItem>(sender))
    menu.ShowPopupMenu(*item);
  else if (auto view = std::dynamic_pointer_cast<Platform::View>(sender))
    menu.ShowPopupMenu(view);
  else
    throw Platform::ArgumentError("A menu opens from a button or a view");
}

}  // namespace

// An entry that is a tile already is handed back before the screen is required, so that case works
// even when the screen is gone.
std::shared_ptr<TileItem> TableDataExtensions::GetResultRowItem(BaseListModel& model, int index) {
  auto item = model.GetItem(index);
  if (auto tile = std::dynamic_pointer_cast<TileItem>(item)) return tile;
  auto row = std::dynamic_pointer_cast<ResultRowItem>(item);
  auto screen = RequireGridScreen(model);
  if (!row || !std::dynamic_pointer_cast<TileAdapter>(screen->Adapter)) return nullptr;
  auto node = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen->Node);
  std::optional<Platform::Value> value;
  if (model.ResultTable) {
    // A node that names no parameter column titles its rows by their first
    // column rather than failing to draw them.
    if (node && node->ParameterNames && !node->ParameterNames->empty()) {
      // A named column that gives no value does not fall back to the first column; the row then
      // gets the untitled text below.
      if (const auto* named = model.ResultTable->GetValue(*row, node->ParameterNames->front())) value = *named;
    } else if (!model.ResultTable->Columns.empty()) {
      if (const auto* cell = row->Cell(model.ResultTable->Columns.front().Index)) value = cell->Value();
    }
  }
  // A string is taken as it is, because dump() would put quotes around it; a number 7 becomes "7".
  // A missing cell and a null value both count as untitled.
  std::string title = value && !value->is_null() ? TextOf(*value) : TableDataTexts::UntitledText();
  // The tile keeps the row it was made from, so the row's cells can still be reached through it.
  return std::make_shared<TileItem>(title, model.DefaultRowImageName(), row);
}

std::optional<std::string> TableDataExtensions::GetRowImageName(BaseListModel& model) {
  auto screen = RequireGridScreen(model);
  const auto& node = screen->Node;
  if (!node) return std::nullopt;
  if (node->ChildNodeName && !node->ChildNodeName->empty()) {
    auto child = NodeFactory::GetNode(*node->ChildNodeName, screen->GetChildParameter());
    // Sub-nodes may be declared on either side, by this node or by its child; one of the two is
    // enough for the child's image to be used.
    const bool nodeHasSubNodes = node->ChildNames && !node->ChildNames->empty();
    const bool childHasSubNodes = child && child->ChildNames && !child->ChildNames->empty();
    // A child without an image of its own leaves the rows the node's.
    if (child && (nodeHasSubNodes || childHasSubNodes) && child->ImageName && !child->ImageName->empty())
      return child->ImageName;
  }
  return node->ImageName;
}

std::string TableDataExtensions::BuildTitle(BaseListModel& model) {
  auto screen = RequireGridScreen(model);
  // The title from the row above wins; the node's own title is only the fallback, and a node
  // without one gives an empty string.
  if (auto title = model.TitleFromRowAbove()) return *title;
  return screen->Node ? screen->Node->Title.value_or("") : "";
}

void TableDataExtensions::ShowOwnerMenu(BaseListModel& model, const std::shared_ptr<Platform::Object>& sender) {
  auto owner = model.Screen();
  if (!owner) throw Platform::ObjectDisposed("The list's screen is gone");
  ShowMenuFrom(*ModeCommandMenu::Create(owner), sender);
}

void TableDataExtensions::ShowGridMenu(BaseListModel& model, const std::shared_ptr<Platform::Object>& sender) {
  auto screen = RequireGridScreen(model);
  // A chooser of one table offers nothing: the user is told so instead.
  if (auto answer = model.TypedDataObject(); answer && answer->Tables.size() < 2) {
    // An answer with no tables ends here as well. When the model holds no answer at all the test
    // fails, and the chooser is opened.
    AlertHelper::ShowMessage(TextTable::NoOtherTableText(), false);
    return;
  }
  ShowMenuFrom(*ResultSetMenu::Create(screen), sender);
}

void TableDataExtensions::OpenConditionList(BaseListModel& model, int code) {
  const char* nodeName = code == FilterList ? NodeNames::FilterNode : code == SortList ? NodeNames::SortNode : nullptr;
  if (!nodeName) return;
  auto screen = RequireGridScreen(model);
  // Stops a condition list from opening itself again. The sort list can still be opened from the
  // filter list, since the names differ.
  if (screen->Node && screen->Node->Name == nodeName) return;
  if (UIHelper::IsPad()) {
    auto list = BaseScreenController::Create(nodeName, screen->GetChildParameter());
    screen->ShowPopup(list, {ConditionListSide, ConditionListSide}, 0, nullptr, PopupPlacement::FixedAnchor, true,
                      false, false);
    return;
  }
  // The child node is opened by way of ChildNodeName, so the name is swapped for the call. It has
  // to be restored on success and on an exception alike: GetRowImageName reads the same field and
  // would otherwise take the condition list for the rows' child.
  auto kept = screen->Node->ChildNodeName;
  screen->Node->ChildNodeName = nodeName;
  try {
    screen->OpenChildNode(true);
  } catch (...) {
    screen->Node->ChildNodeName = kept;
    throw;
  }
  screen->Node->ChildNodeName = kept;
}

}  // namespace QuarnLib

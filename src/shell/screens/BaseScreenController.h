// The screen that shows one navigation node: made from a node name and a
// parent by the screen factory, it owns the node's list model, keeps the
// selected row and the code of the running command, builds the node's
// toolbar, and opens the node of a selected row as a new screen. No screen
// names a database module: everything module-specific arrives through the
// node descriptor.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/protocol/CommandObserver.h"
#include "shell/screens/OrientationScreenController.h"

namespace QuarnLib {

class BaseListModel;
class ChildParameter;
class CommandTable;
class NodeDescriptor;

class BaseScreenController : public OrientationScreenController, public CommandObserver {
 public:
  BaseScreenController();
  explicit BaseScreenController(std::string nibName);
  ~BaseScreenController() override;

  // The node the screen shows.
  std::shared_ptr<NodeDescriptor> Node;
  // What the opening screen handed over; null for the root screen.
  std::shared_ptr<ChildParameter> Parent;
  // The screen's list model (owned); null when the node names no model type.
  std::shared_ptr<BaseListModel> Data;
  // The toolbar builder, present when the node has actions.
  std::shared_ptr<CommandTable> ActionBar;
  bool ShowsNavigationBar = true;
  // The code of the command being run (1 add, 2 edit).
  int32_t ActionCode = 0;
  // The selected row among the model's visible rows; -1 for none.
  int32_t SelectedIndex = -1;
  // The rows must be loaded again.
  bool LoadFlag = false;

  // The grid screen for the node (unless the node names its own screen type).
  static std::shared_ptr<BaseScreenController> Create(const std::string& nodeName,
                                                      const std::shared_ptr<ChildParameter>& parent);
  // The node's screen: its ScreenType, else `defaultType`; it must be a list
  // screen. The node factory is asked once.
  static std::shared_ptr<BaseScreenController> CreateScreen(const std::string& nodeName,
                                                            const std::shared_ptr<ChildParameter>& parent,
                                                            const std::string& defaultType);

  // Bars, selection, title and toolbar after the data changed.
  void Reload();
  void ShowNavigationBar(bool show);
  void UpdateTitle();
  void CreateModel();
  // Opens the node of the selected row (the menu row's node on a menu). A
  // node whose list model is not registered yet (a kind whose screens are
  // not built) says so instead of opening.
  void OpenChildNode(bool directOnly);
  // "<node title> is not available yet." when the node names a list model
  // that is not registered; none otherwise.
  static std::optional<std::string> NotAvailableText(const NodeDescriptor& node);
  std::shared_ptr<ChildParameter> GetChildParameter() override;
  // The DatabaseKind of the node's kind text (MongoDB and others: 0).
  int32_t GetDatabaseKind() const;
  void NotifyRowSelected(int row);

  // The screen observes the commands its models send: busy while one runs.
  void CommandStarting(const BridgeCommand& command) override;
  void CommandFinished(const ExecutionResult& result) override;

  // Back, from the toolbar (and on choice screens the navigation bar):
  // leaves the screen. A screen that takes something on the way out
  // overrides it.
  virtual void Leave() { NavigateBack(""); }
  virtual void ClearSelection();
  virtual std::string GetScreenType();
  virtual void ApplyTheme();
  virtual void UpdateToolbar();
  virtual void BuildActionBar();
  virtual void RefreshBars();
  virtual void SetTitle(const std::string& text);

  void AfterViewDidLoad() override;
  // Every appearance: theme, navigation bar and toolbar; the first one also
  // reloads bars, title and toolbar.
  void AfterViewWillAppear() override;

 private:
  bool appeared_ = false;
};

}  // namespace QuarnLib

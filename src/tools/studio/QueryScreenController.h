// One query: the SQL text, the no-rows switch, Run, Back and Table buttons
// and the bridge's answer message. As a tab of the query studio it runs
// through the studio's command class and opens the result through the
// studio; as the standalone screen of the query node it does both itself.
// It never talks to the bridge. Its text input gets the keyboard
// navigator's toolbar with the SQL keyboard as the one extra keyboard.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/forms/KeyboardNavigationOwner.h"
#include "shell/screens/PresetTextScreen.h"
#include "shell/screens/TabScreenController.h"

namespace Platform {
class Button;
class Label;
class LayoutConstraint;
class Switch;
class TextView;
class TypeRegistry;
}  // namespace Platform

namespace QuarnLib {

class BridgeQueryResponse;
class KeyBoardNagivator;
struct ExecutionResult;

class QueryScreenController : public TabScreenController,
                              public KeyboardNavigationOwner,
                              public PresetTextScreen {
 public:
  static constexpr const char* TypeName = "QueryScreenController";
  static constexpr const char* NibName = "QueryScreen";
  static constexpr double BarHeight = 44;
  // The answer caption's margin beyond the left inset.
  static constexpr double ResultCaptionMargin = 5;

  QueryScreenController();
  ~QueryScreenController() override;

  // The answer of the last run (also a failed one), kept for Table.
  std::shared_ptr<BridgeQueryResponse> LastResponse;
  std::shared_ptr<KeyBoardNagivator> Navigator;
  // Texts the node-link menu sets before the screen is shown: the query
  // and the answer text, applied after the view-load step cleared them.
  std::optional<std::string> PresetText1;
  std::optional<std::string> PresetText2;

  // Outlets.
  std::shared_ptr<Platform::View> bottomBarView;
  std::shared_ptr<Platform::Button> buttonBack;
  std::shared_ptr<Platform::Button> buttonRun;
  std::shared_ptr<Platform::Button> buttonTable;
  std::shared_ptr<Platform::Label> labelNonQuery;
  std::shared_ptr<Platform::Label> labelResult;
  std::shared_ptr<Platform::LayoutConstraint> queryTextLeadingConstraint;
  std::shared_ptr<Platform::LayoutConstraint> resultLeadingConstraint;
  std::shared_ptr<Platform::LayoutConstraint> resultTextLeadingConstraint;
  std::shared_ptr<Platform::Switch> switchNonQuery;
  std::shared_ptr<Platform::View> topBarView;
  std::shared_ptr<Platform::TextView> txtQuery;
  std::shared_ptr<Platform::TextView> txtResult;

  std::string QueryText() const;
  void SetQueryText(const std::string& text);
  std::string ResultText() const;
  void SetResultText(const std::string& text);
  bool NonQuery() const;
  void SetNonQuery(bool on);

  // Run: an empty text shows the query-required message; any other text
  // (spaces too) goes unchanged to the command class.
  void RunQuery();
  // Back: leaves the studio (or this screen), closing an open popup first.
  void GoBack();
  // Table: the last answer in the owning model, then its child node (the
  // result grid).
  void OpenResultTable();
  void ClearTexts();
  // Query: the query text takes the focus with the SQL keyboard (the
  // navigator's extra keyboard of the same title) in place of the system one.
  void ShowSqlKeyboard();
  void PrepareRun();
  void ShowTableButton(bool show);
  void OnQueryCompleted(const ExecutionResult& result);

  void SetPresetTexts(const std::string& first, const std::string& second) override;

  std::vector<std::shared_ptr<Platform::TextInputView>> TextInputs() override;
  std::vector<CustomKeyboard> CustomKeyboards() override;
  void ShowRow(int) override {}
  // The screen has no container to offer: NotSupported.
  std::shared_ptr<Platform::View> NavigationContainer() override;

  void ApplyTheme() override;
  void AfterViewDidLoad() override;
  void AfterLayoutSubviews() override;
  void ReleaseDesignerOutlets();

  static void Register(Platform::TypeRegistry& registry);

 private:
  // The screen whose model runs the query and whose child opens the result:
  // the studio, or this screen when it stands alone.
  std::shared_ptr<BaseScreenController> Host();
};

}  // namespace QuarnLib

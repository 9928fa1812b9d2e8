// Every control a screen shows does something a user can see. The walk
// starts at the application's first screen, or at the first screen of a
// saved connection of one of the seven kinds (PostgreSQL and MariaDB as real
// servers behind the loopback test bridge, the other five kinds answered by
// the scripted peers of tests/fixtures), and opens every node it can reach
// by a row's open button, a row, a menu entry or a tab, on a phone and on a
// pad. On every screen it taps each toolbar button, and each entry of a menu
// a button opens, and requires an effect: another screen, a popup, a
// question or a message, a request to the bridge, or a change of what the
// screen shows. A control with nothing behind it fails, named by its node
// and its code. It is the behaviour twin of the wiring check, which only
// proves that every named type and method exists. Some controls must do one
// thing in particular wherever they are shown (the table Follows): Back
// leaves a popup its screen is alone in, Search puts the keyboard in the
// search bar, and Delete's question names what goes. The query studio and
// its single query screen are checked control by control against their
// names (the table Named). Screens the ways above do not reach (a form
// row's colour choice, the export's choice list) are entered by the taps
// of the table Entrances, and the rules that must have applied there are
// required.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bridge/postgresql/PostgreSqlBackend.h"
#include "bridge/scripted/ScriptedKinds.h"
#include "bridge/scripted/ScriptedPeer.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/sqlserver/ScriptedSqlServer.h"
#include "model/store/BridgeProfile.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/LocalStore.h"
#include "platform/Application.h"
#include "platform/NavigationController.h"
#include "platform/Sandbox.h"
#include "platform/Window.h"
#include "records/NodeDescriptor.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"
#include "shell/screens/MultiTabScreenController.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/screens/TabScreenController.h"
#include "shell/theme/TextTable.h"
#include "support/MySqlDeviceTest.h"
#include "support/MySqlSample.h"
#include "support/PostgreSqlSample.h"
#include "servers/MariaDbServer.h"
#include "toolkit/TextHelpers.h"
#include "tools/tabledata/TableDataTexts.h"

using namespace QuarnLib;

namespace {

using QuarnTest::ScriptedKind;
using QuarnTest::ScriptedKinds;

// Where a walk starts: the application's own screens, or one kind's tree.
struct Area {
  const char* Name;
  // The kind whose saved connection the walk opens; none: the application.
  const KindInfo* Kind;
  // Its row on the chooser of kinds.
  const char* ChooserRow;
  // On a pad the walk reaches node screens alone in a popup (a table's
  // filter and sort lists), so the rule for Back in a popup is exercised.
  bool PopupScreensOnPad;
};

const Area Areas[] = {
    {"Application", nullptr, "", false},
    {"MySql", &KindTable::MySql, "d0", true},
    {"SqlServer", &KindTable::SqlServer, "d1", true},
    {"Oracle", &KindTable::Oracle, "d2", true},
    {"PostgreSql", &KindTable::PostgreSql, "d3", false},
    {"DB2", &KindTable::DB2, "d4", true},
    {"Access", &KindTable::Access, "d5", true},
    {"MongoDB", &KindTable::MongoDB, "d6", false},
};

// Screens reached by a form row or a form's Save rather than by a list: the
// taps from the area's first screen, the node they show, and the rules that
// must apply there on each device.
struct Entrance {
  const char* Area;
  std::vector<std::string> Taps;
  const char* Node;
  std::vector<std::string> OnPhone;
  std::vector<std::string> OnPad;
};

constexpr const char* BackInPopup = "Back leaves the popup";
constexpr const char* SearchFocuses = "Search puts the keyboard in the search bar";

const Entrance Entrances[] = {
    // Settings, Preferences, Bar colour: the named colours to choose from.
    {"Application", {"t30", "m3", "d0", "f2"}, NodeNames::ColorPickNode, {SearchFocuses}, {BackInPopup, SearchFocuses}},
    // A table list's Export, the columns confirmed: the choice of format.
    {"SqlServer", {"d0", "d1", "d0", "d0", "d0", "d0", "t20", "t31"}, NodeNames::SelectNode, {}, {BackInPopup}},
    {"PostgreSql", {"d0", "d3", "d0", "d1", "d1", "d2", "d3", "t20", "t31"}, NodeNames::SelectNode, {}, {BackInPopup}},
};

// The rows of a list that are opened: enough to reach a child that depends
// on the row, few enough to stay quick.
constexpr int RowsOpened = 2;

// One tap of a toolbar button, as the rules below see it.
struct Tapped {
  // The screen was shown in a popup, alone in the popup's navigation stack.
  bool AloneInPopup = false;
  // After the tap the screen is still shown in a popup.
  bool StillInPopup = false;
  bool RowSelected = false;
  // What the selected row shows (its title, or its cells but images).
  std::vector<std::string> RowTexts;
  std::size_t PopupsBefore = 0;
  const Platform::Scene* After = nullptr;
  // The node of the screen shown after the tap.
  std::string NodeAfter;
};

// The question names one of the texts its row shows.
bool NamesTheRow(const Tapped& tap) {
  const std::string asked = tap.After->Alert->Title + "\n" + tap.After->Alert->Message;
  return std::any_of(tap.RowTexts.begin(), tap.RowTexts.end(),
                     [&](const std::string& text) { return asked.find(text) != std::string::npos; });
}
bool ShowsMenu(const Tapped& tap) {
  return std::any_of(tap.After->Elements.begin(), tap.After->Elements.end(),
                     [](const Platform::SceneElement& element) { return element.Kind == "menu" && !element.Covered; });
}
bool ShowsFileBrowser(const Tapped& tap) { return tap.NodeAfter == NodeNames::FileBrowserNode; }
bool ShowsMailComposer(const Tapped& tap) {
  return tap.After->Presented && std::any_of(tap.After->Presented->Lines.begin(), tap.After->Presented->Lines.end(),
                                              [](const std::string& line) { return line.starts_with("Subject:"); });
}

// What must follow a control, on whatever screen shows it.
struct Follow {
  const char* Button;
  const char* What;
  bool (*Applies)(const Tapped& tap);
  bool (*Holds)(const Tapped& tap);
};

const Follow Follows[] = {
    {"t12", "Back leaves the popup",  //
     [](const Tapped& tap) { return tap.AloneInPopup; },
     [](const Tapped& tap) { return !tap.StillInPopup; }},
    {"t19", "Search puts the keyboard in the search bar",  //
     [](const Tapped& tap) { return !tap.After->Alert.has_value(); },
     [](const Tapped& tap) { return tap.After->Front().SearchFocused && !tap.After->Keyboard.empty(); }},
    {"t3", "Delete asks a question that names what goes",
     [](const Tapped& tap) {
       return tap.RowSelected && tap.After->Alert && tap.After->Alert->Title == TextTable::DeleteConfirmTitle();
     },
     [](const Tapped& tap) { return tap.After->Alert->Message != TextTable::DeleteConfirmMessage() && NamesTheRow(tap); }},
};

// Controls checked by their names on one node: the query studio (its tab
// holds a query) and the single query screen its menu opens.
struct Named {
  const char* Node;
  const char* Button;
  const char* What;
  bool (*Holds)(const Tapped& tap);
};

const Named NamedControls[] = {
    {NodeNames::QueryStudioNode, "t12", "Back leaves the studio",
     [](const Tapped& tap) { return tap.NodeAfter != NodeNames::QueryStudioNode; }},
    {NodeNames::QueryStudioNode, "t30", "Menu shows the menu of single query screens", ShowsMenu},
    {NodeNames::QueryStudioNode, "t16", "Open shows the query files", ShowsFileBrowser},
    {NodeNames::QueryStudioNode, "t20", "Export saves the query in a file", ShowsFileBrowser},
    {NodeNames::QueryStudioNode, "t9", "Mail writes the query in a mail", ShowsMailComposer},
    {NodeNames::QueryNode, "t12", "Back returns to the studio",
     [](const Tapped& tap) { return tap.NodeAfter == NodeNames::QueryStudioNode; }},
    {NodeNames::QueryNode, "t5", "Query brings the SQL keyboard",
     [](const Tapped& tap) { return tap.After->Keyboard == "custom"; }},
    {NodeNames::QueryNode, "t20", "Export saves the query in a file", ShowsFileBrowser},
    {NodeNames::QueryNode, "t9", "Mail writes the query in a mail", ShowsMailComposer},
    {NodeNames::QueryNode, "t29", "Clear empties the query",
     [](const Tapped& tap) {
       const auto* query = tap.After->Find("i1");
       return query && query->Title.empty();
     }},
};

// A query typed before the controls of a node are tapped, so that they have
// a query to act on.
struct Typed {
  const char* Node;
  const char* Input;
  const char* Text;
};
const Typed TypedFirst[] = {{NodeNames::QueryStudioNode, "i1", "SELECT 1"}, {NodeNames::QueryNode, "i1", "SELECT 1"}};

class ControlCheckTest : public QuarnTest::MySqlDeviceTest {
 protected:
  static void SetUpTestSuite() {
    MySqlDeviceTest::SetUpTestSuite();
    try {
      postgres_ = std::make_unique<QuarnTest::PostgreSqlSampleServer>();
    } catch (const std::exception& error) {
      postgresError_ = error.what();
    }
  }
  static void TearDownTestSuite() {
    postgres_.reset();
    MySqlDeviceTest::TearDownTestSuite();
  }

  void SetUp() override {
    ASSERT_TRUE(postgres_) << "The PostgreSQL test server did not start: " << postgresError_;
    MySqlDeviceTest::SetUp();
  }

  void RegisterPeers(Platform::BridgeOperationRegistry& operations,
                     const std::shared_ptr<QuarnTest::LoginTokens>& tokens) override {
    postgresBackend_ = std::make_unique<QuarnTest::PostgreSqlBackend>(tokens);
    postgresBackend_->Register(operations);
    sqlServer_ = std::make_unique<QuarnTest::ScriptedSqlServer>(QuarnTest::ScriptedSqlServer::DefaultFolder(), tokens);
    sqlServer_->Register(operations);
    for (const ScriptedKind* kind : {&ScriptedKinds::Oracle, &ScriptedKinds::DB2, &ScriptedKinds::MongoDB,
                                     &ScriptedKinds::Access}) {
      auto& peer = peers_.emplace_back(std::make_unique<QuarnTest::ScriptedPeer>(*kind, tokens));
      if (kind->HostIsFile) peer->ServeFiles(AccessFiles());
      peer->Register(operations);
    }
  }

  static std::string AccessFiles() {
    return QuarnTest::ScriptedPeer::FixtureFolder(ScriptedKinds::Access) + "/files";
  }
  static std::string Stored(std::string_view secret) { return Toolkit::TextHelpers::ToBase64Text(std::string(secret)); }

  // The bridge's profile and one saved connection of every kind, each with
  // the account its server accepts.
  void StoreProfiles() {
    BridgeProfile profile = Bridge().Profile();
    profile.UserName = BridgeUser;
    profile.Password = Stored(BridgePassword);
    LocalStore::InsertBridgeProfile(profile);
    auto scripted = [](const KindInfo& kind, const ScriptedKind& peer, std::string host) {
      ConnectionProfile connection;
      connection.Kind = kind.Kind;
      connection.Name = "Checked";
      connection.Host = std::move(host);
      connection.UserName = std::string(peer.User);
      connection.Password = Stored(peer.Password);
      if (peer.SecretAt >= 0) connection.Database = Stored(peer.Secret);
      return connection;
    };
    std::vector<ConnectionProfile> connections = {
        scripted(KindTable::SqlServer, QuarnTest::ScriptedSqlServer::SqlServerKind, "127.0.0.1"),
        scripted(KindTable::Oracle, ScriptedKinds::Oracle, "db.example.test"),
        scripted(KindTable::MongoDB, ScriptedKinds::MongoDB, "127.0.0.1"),
        scripted(KindTable::Access, ScriptedKinds::Access, AccessFiles() + "/Northwind.accdb"),
    };
    auto db2 = scripted(KindTable::DB2, ScriptedKinds::DB2, "127.0.0.1");
    db2.Port = 50000;
    db2.Database = "SAMPLE";
    connections.push_back(db2);
    ConnectionProfile mysql;
    mysql.Kind = KindTable::MySql.Kind;
    mysql.Name = "Checked";
    mysql.Host = "127.0.0.1";
    mysql.Port = Server().Port();
    mysql.Database = QuarnTest::MySqlSample::Database;
    mysql.UserName = QuarnTest::MySqlSample::AdminUser;
    mysql.Password = Stored(QuarnTest::MySqlSample::AdminPassword);
    connections.push_back(mysql);
    ConnectionProfile postgres;
    postgres.Kind = KindTable::PostgreSql.Kind;
    postgres.Name = "Checked";
    postgres.Host = "127.0.0.1";
    postgres.Port = postgres_->Port();
    postgres.Database = QuarnTest::PostgreSqlSampleServer::Database;
    postgres.UserName = QuarnTest::PostgreSqlSampleServer::Role;
    postgres.Password = Stored(QuarnTest::PostgreSqlSampleServer::Password);
    connections.push_back(postgres);
    for (auto& connection : connections) LocalStore::InsertConnection(connection);
    // A saved query, so the file lists have a row to show again on Refresh.
    std::ofstream(Platform::Sandbox::Documents() + "/walk.sql") << "SELECT 1";
    // The root lists the stored profile.
    ASSERT_TRUE(Tap("t4").Ok) << Render();
  }

  // The popups shown over the application, the bottom one first.
  static std::vector<std::shared_ptr<PopupScreenController>> ShownPopups() { return PopupScreenController::Shown(); }
  // The node screen a popup shows (in its own navigation controller), or none.
  static std::shared_ptr<BaseScreenController> NodeScreenOf(const PopupScreenController& popup) {
    auto content = popup.Content();
    if (auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(content))
      content = navigation->ViewControllers().empty() ? nullptr : navigation->ViewControllers().back();
    auto screen = std::dynamic_pointer_cast<BaseScreenController>(content);
    return screen && screen->Node && screen->Node->Name ? screen : nullptr;
  }
  // The topmost node screen shown in a popup (on a pad, a table's filter and
  // sort lists), or none.
  static std::shared_ptr<BaseScreenController> PopupScreen() {
    auto popups = ShownPopups();
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
      if (auto screen = NodeScreenOf(**it)) return screen;
    return nullptr;
  }
  // The popups in front of the current screen.
  std::size_t PopupsInFront() {
    auto popups = ShownPopups();
    auto place = Current();
    for (std::size_t i = popups.size(); i-- > 0;)
      if (NodeScreenOf(*popups[i]) == place) return popups.size() - 1 - i;
    return popups.size();
  }

  // The screen a node is shown on: a node screen in a popup, else the top of
  // the navigation stack, or the tab it shows when that tab is a node's
  // (the query studio's tabs are not: the studio's toolbar is checked).
  std::shared_ptr<BaseScreenController> Current() {
    if (auto popup = PopupScreen()) return popup;
    auto top = TopScreen();
    if (auto tabs = std::dynamic_pointer_cast<MultiTabScreenController>(top))
      if (tabs->CurrentTab && tabs->CurrentTab->Screen && tabs->CurrentTab->Screen->Node &&
          tabs->CurrentTab->Screen->Node->Name)
        return tabs->CurrentTab->Screen;
    return top;
  }
  // What the selected row of a screen shows: its title, or its cells but
  // images.
  static std::vector<std::string> RowTexts(const Platform::SceneScreen& screen) {
    std::vector<std::string> texts;
    for (const auto& item : screen.Items)
      if (item.Selected) texts.push_back(item.Title);
    for (const auto& row : screen.GridRows)
      if (row.Selected)
        for (const auto& cell : row.Cells)
          if (!cell.empty() && !cell.starts_with("{img:")) texts.push_back(cell);
    return texts;
  }
  std::string CurrentNode() {
    auto screen = Current();
    return screen && screen->Node ? screen->Node->Name.value_or("") : "";
  }

  // Nothing in front of the screen: no alert, popup, presented screen or keyboard.
  bool Clean(const Platform::Scene& scene) {
    return !scene.Alert && PopupsInFront() == 0 && !scene.Presented && scene.Keyboard.empty();
  }
  // The current screen's first row: "0", or "0#n" for a screen in a popup
  // over another with rows; empty when it shows none.
  static std::string FirstRow(const Platform::Scene& scene) {
    for (const auto& element : scene.Elements)
      if (!element.Covered && (element.Id == "0" || element.Id.starts_with("0#"))) return element.Id;
    return {};
  }

  // How a question is answered: a question a control asks is cancelled
  // (nothing is deleted or started); one that opening a screen asks (to
  // make a table's form fields) is accepted, so the screen has rows.
  enum class Answer { Cancel, Accept };

  // Answers a question; unless only the questions, closes popups (but the
  // current node screen's own when `keepPlace`) and presented screens and
  // puts the keyboard away.
  void Dismiss(Answer answer = Answer::Cancel, bool questionsOnly = false, bool keepPlace = false) {
    for (int round = 0; round < 12; ++round) {
      auto scene = Scene();
      if (questionsOnly && !scene.Alert) return;
      if (scene.Alert) {
        const auto& cancel = scene.Alert->Cancel;
        std::size_t choice = scene.Alert->Actions.size() - 1;
        for (std::size_t i = cancel.size(); i-- > 0;)
          if (cancel[i] == (answer == Answer::Cancel)) choice = i;
        Alert(std::to_string(choice));
      } else if (!scene.Popups.empty() && !(keepPlace && PopupsInFront() == 0)) {
        // A popup closes by a touch outside it; a form shown as a popover on
        // a pad stays open and closes by its Cancel or Done.
        Outside();
        if (Scene().Popups.size() == scene.Popups.size() && !TapPopupItem("Cancel").Ok && !Do("done").Ok) return;
      } else if (scene.Presented) {
        // The mail composer closes by its Cancel.
        if (!Do("mail cancel").Ok) ClosePresented();
      } else if (scene.Front().SearchFocused || scene.Front().SearchCancelShown) {
        CancelSearch();
      } else if (!scene.Keyboard.empty()) {
        Do("hide");
      } else {
        return;
      }
    }
  }
  // The top popup's bar item of that title.
  Platform::VerbOutcome TapPopupItem(const std::string& title) {
    for (const auto& element : Scene().Elements)
      if (element.Kind == "item" && !element.Covered && element.Title == title)
        return Tap(element.Id);
    return Platform::VerbOutcome::Failure("no " + title + " item is shown");
  }
  void ClosePresented() {
    Driver().Run([] {
      auto window = QuarnLibApplication::Current()->Window();
      auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(window->RootViewController());
      std::vector<std::shared_ptr<Platform::ViewController>> controllers = {navigation};
      for (const auto& controller : navigation->ViewControllers()) controllers.push_back(controller);
      for (const auto& controller : controllers)
        if (controller->PresentedViewController()) controller->DismissViewController(false);
    });
    RunUntilIdle();
  }
  static std::shared_ptr<Platform::NavigationController> Navigation() {
    auto window = QuarnLibApplication::Current()->Window();
    return std::dynamic_pointer_cast<Platform::NavigationController>(window->RootViewController());
  }

  // Back on the walk's place: what is in front of it closed, popped back to
  // its screen while that is still on the stack, else from the root screen
  // the path's taps again (each question answered as the walk answered it).
  void Restore(const std::vector<std::string>& path) {
    Dismiss(Answer::Cancel, false, true);
    auto expected = places_.contains(path) ? places_[path].lock() : nullptr;
    if (expected && Current() == expected && Clean(Scene())) return;
    Dismiss();
    auto stacked = expected ? tops_[path].lock() : nullptr;
    auto stack = Navigation()->ViewControllers();
    if (stacked && std::find(stack.begin(), stack.end(), stacked) != stack.end()) {
      Driver().Run([&] { Navigation()->PopToViewController(stacked, false); });
      RunUntilIdle();
      Dismiss();
      if (Current() == expected && Clean(Scene())) return;
    }
    Driver().Run([] { Navigation()->PopToRootViewController(false); });
    RunUntilIdle();
    Dismiss();
    for (const auto& id : path) {
      ASSERT_TRUE(Tap(id).Ok) << "replaying " << id << "\n" << Render();
      // A menu stays open for its entry.
      Dismiss(Answer::Accept, true);
    }
    Dismiss(Answer::Cancel, false, true);
    places_[path] = Current();
    tops_[path] = TopScreen();
  }

  static constexpr const char* RefreshButton = "t4";
  void ShowNoRows() {
    auto grid = std::dynamic_pointer_cast<GridScreenController>(Current());
    if (!grid || !grid->Data) return;
    Driver().Run([&] {
      grid->Data->SetRows(std::vector<std::shared_ptr<Platform::Object>>{});
      grid->ReloadGrid();
    });
    RunUntilIdle();
  }

  // What a user sees, and what the bridge was asked.
  std::pair<std::string, int> Seen() { return {Render(), Bridge().Requests()}; }

  // The controls of the screen at `path`: each toolbar button, and each
  // entry of a menu one opens, with the row `selectRow` selected first
  // unless it is empty.
  // Screens a control opened are noted in `opened` as the taps from `path`.
  void CheckControls(const std::vector<std::string>& path, const std::string& node, const std::string& selectRow,
                     std::vector<std::vector<std::string>>& opened) {
    const auto screen = Current();
    auto note = [&](std::vector<std::string> taps) {
      if (Current() != screen && !CurrentNode().empty()) opened.push_back(std::move(taps));
    };
    const std::vector<std::string> select =
        selectRow.empty() ? std::vector<std::string>{} : std::vector<std::string>{selectRow};
    Restore(path);
    std::vector<std::string> buttons;
    const auto shown = Scene();
    for (const auto& item : shown.Front().Toolbar) buttons.push_back(item.Id);
    for (const auto& button : buttons) {
      Restore(path);
      if (HasFatalFailure()) return;
      for (const auto& typed : TypedFirst) {
        if (node != typed.Node) continue;
        Do(std::string("clear ") + typed.Input);
        EXPECT_TRUE(Type(typed.Text, typed.Input).Ok) << node << "\n" << Render();
        Do("hide");
      }
      // A selected row, so the row commands act on it rather than ask for it.
      if (!selectRow.empty()) Tap(selectRow);
      // Refresh shows the rows as they are: the grid is emptied first, as if
      // they had changed, and Refresh must show them again.
      if (button == RefreshButton) ShowNoRows();
      const auto before = Seen();
      const auto beforeScene = Scene();
      const std::size_t popupsBefore = beforeScene.Popups.size();
      const auto place = Current();
      const auto navigation = place ? place->NavigationController() : nullptr;
      const bool aloneInPopup = place && place == PopupScreen() && navigation &&
                                navigation->ViewControllers().size() == 1;
      const auto tapped = Tap(button);
      const auto after = Seen();
      EXPECT_TRUE(tapped.Ok) << node << ": " << button << " cannot be tapped";
      EXPECT_NE(after, before) << node << ": the control " << button << " does nothing\n" << before.first;
      auto afterScene = Scene();
      // A table without form fields asks to make them before a row is
      // deleted: the walk makes them, so that Delete asks its own question.
      if (button == "t3" && !selectRow.empty() && afterScene.Alert &&
          afterScene.Alert->Message == TableDataTexts::NoFormFieldsText()) {
        Dismiss(Answer::Accept, true);
        if (!Scene().Alert) {
          Tap(selectRow);
          Tap(button);
        }
        afterScene = Scene();
      }
      const auto shownPopups = ShownPopups();
      const bool stillInPopup = std::any_of(shownPopups.begin(), shownPopups.end(),
                                            [&](const auto& popup) { return place && NodeScreenOf(*popup) == place; });
      const Tapped tap{.AloneInPopup = aloneInPopup, .StillInPopup = stillInPopup, .RowSelected = !selectRow.empty(),
                       .RowTexts = RowTexts(beforeScene.Front()), .PopupsBefore = popupsBefore,
                       .After = &afterScene, .NodeAfter = CurrentNode()};
      // A control in a popup is named with the popup's suffix ("t12#2").
      const std::string control = button.substr(0, button.find('#'));
      for (const auto& follow : Follows) {
        if (control == follow.Button && follow.Applies(tap)) {
          ++applied_[{node, follow.What}];
          EXPECT_TRUE(follow.Holds(tap)) << node << ": " << follow.What << "\n" << after.first;
        }
      }
      for (const auto& named : NamedControls) {
        if (node == named.Node && control == named.Button) {
          ++applied_[{node, named.What}];
          EXPECT_TRUE(named.Holds(tap)) << node << ": " << named.What << "\n" << Render();
        }
      }
      auto taps = select;
      taps.push_back(button);
      note(taps);
      // A menu: each entry must act beyond closing it.
      std::vector<std::string> entries;
      auto scene = Scene();
      if (scene.Popups.size() > popupsBefore)
        for (const auto& element : scene.Elements)
          if (element.Kind == "menu" && !element.Covered) entries.push_back(element.Id);
      for (const auto& entry : entries) {
        Restore(path);
        if (!selectRow.empty()) Tap(selectRow);
        const auto beforeEntry = Seen();
        Tap(button);
        EXPECT_TRUE(Tap(entry).Ok) << node << ": " << button << " menu entry " << entry;
        EXPECT_NE(Seen(), beforeEntry) << node << ": the entry " << entry << " of " << button << "'s menu does nothing";
        auto entryTaps = taps;
        entryTaps.push_back(entry);
        note(entryTaps);
      }
    }
  }

  // Opens the screen at `path` and, once per node name, checks its controls
  // and walks on to the nodes its rows, menu entries and tabs open.
  void Walk(const std::vector<std::string>& path, const std::function<bool(const std::string&)>& within) {
    Restore(path);
    if (HasFatalFailure()) return;
    const std::string node = CurrentNode();
    checked_.insert(node);
    auto scene = Scene();
    // A page picker shown is one a verb can reach.
    if (scene.Main.Page || scene.Front().Page) {
      EXPECT_TRUE(scene.Find("pp")) << node << ": the page picker has no id";
    }
    // The ways on: open buttons (every menu entry, the first rows of a
    // list), tabs, and a list's first row when tapping it opens its child.
    std::vector<std::string> ways;
    int rowsTaken = 0;
    auto screen = Current();
    const bool menu = screen && screen->Node && (screen->Node->IsMenu);
    for (const auto& element : scene.Elements) {
      if (element.Covered) continue;
      if (element.Kind == "tab") ways.push_back(element.Id);
      if (element.Kind == "detail" && (menu || rowsTaken++ < RowsOpened)) ways.push_back(element.Id);
    }
    std::string selectRow;
    const bool hasRows = !scene.Front().GridRows.empty() || !scene.Front().Items.empty();
    if (const std::string row = FirstRow(scene); hasRows && !row.empty()) {
      Tap(row);
      if (CurrentNode() != node || Current() != screen)
        ways.push_back(row);
      else if (Clean(Scene()))
        selectRow = row;
    }
    std::vector<std::vector<std::string>> further;
    for (const auto& way : ways) further.push_back({way});
    CheckControls(path, node, selectRow, further);
    if (stopAt_.contains(node)) further.clear();
    for (const auto& taps : further) {
      Restore(path);
      if (HasFatalFailure()) return;
      const auto before = Current();
      bool tapped = true;
      for (const auto& tap : taps) tapped = tapped && Tap(tap).Ok;
      if (!tapped) continue;
      Dismiss(Answer::Accept, false, true);
      const std::string opened = CurrentNode();
      if (Current() == before || opened.empty() || checked_.contains(opened) || !within(opened)) continue;
      auto next = path;
      next.insert(next.end(), taps.begin(), taps.end());
      places_[next] = Current();
      tops_[next] = TopScreen();
      Walk(next, within);
    }
  }

  void Check(const Area& area) {
    StoreProfiles();
    if (HasFatalFailure()) return;
    std::set<std::string> connectionNodes;
    for (const KindInfo* kind : {&KindTable::MySql, &KindTable::SqlServer, &KindTable::Oracle, &KindTable::PostgreSql,
                                 &KindTable::DB2, &KindTable::Access, &KindTable::MongoDB})
      connectionNodes.insert(std::string(kind->ConnectionNode));
    if (!area.Kind) {
      // The application's screens; a saved connection's tree is its kind's walk.
      stopAt_ = connectionNodes;
      Walk({}, [&](const std::string&) { return true; });
      CheckEntrances(area);
      return;
    }
    // Log in, choose the kind, connect its saved connection.
    Walk({"d0", area.ChooserRow, "d0"}, [&](const std::string& node) { return !connectionNodes.contains(node); });
    if (area.PopupScreensOnPad && GetParam() == "pad") {
      EXPECT_GT(Applied(BackInPopup), 0) << "no screen alone in a popup was reached";
    }
    CheckEntrances(area);
    // The studio of the kind's lists, and the single query screen of its menu.
    for (const auto& named : NamedControls)
      EXPECT_GT((applied_[{named.Node, named.What}]), 0) << named.Node << ": not checked: " << named.What;
  }

  // The screens of the area's entrances, and the rules that applied there.
  void CheckEntrances(const Area& area) {
    for (const auto& entrance : Entrances) {
      if (std::string(entrance.Area) != area.Name) continue;
      Restore(entrance.Taps);
      if (HasFatalFailure()) return;
      ASSERT_EQ(CurrentNode(), entrance.Node) << Render();
      checked_.erase(entrance.Node);
      Walk(entrance.Taps, [](const std::string&) { return false; });
      for (const auto& rule : GetParam() == "pad" ? entrance.OnPad : entrance.OnPhone)
        EXPECT_GT((applied_[{entrance.Node, rule}]), 0) << entrance.Node << ": the rule was not checked: " << rule;
    }
  }
  int Applied(const std::string& what) const {
    int count = 0;
    for (const auto& [where, times] : applied_)
      if (where.second == what) count += times;
    return count;
  }

  static inline std::unique_ptr<QuarnTest::PostgreSqlSampleServer> postgres_;
  static inline std::string postgresError_;
  std::unique_ptr<QuarnTest::PostgreSqlBackend> postgresBackend_;
  std::unique_ptr<QuarnTest::ScriptedSqlServer> sqlServer_;
  std::vector<std::unique_ptr<QuarnTest::ScriptedPeer>> peers_;
  std::set<std::string> checked_;
  // How often each rule of Follows and NamedControls applied, by node.
  std::map<std::pair<std::string, std::string>, int> applied_;
  // Nodes whose controls are checked but whose ways on are another walk's.
  std::set<std::string> stopAt_;
  // The screen shown at a path (a tab's screen for a tab), and the screen
  // on top of the stack there.
  std::map<std::vector<std::string>, std::weak_ptr<BaseScreenController>> places_;
  std::map<std::vector<std::string>, std::weak_ptr<BaseScreenController>> tops_;
};

TEST_P(ControlCheckTest, Application) { Check(Areas[0]); }
TEST_P(ControlCheckTest, MySql) { Check(Areas[1]); }
TEST_P(ControlCheckTest, SqlServer) { Check(Areas[2]); }
TEST_P(ControlCheckTest, Oracle) { Check(Areas[3]); }
TEST_P(ControlCheckTest, PostgreSql) { Check(Areas[4]); }
TEST_P(ControlCheckTest, DB2) { Check(Areas[5]); }
TEST_P(ControlCheckTest, Access) { Check(Areas[6]); }
TEST_P(ControlCheckTest, MongoDB) { Check(Areas[7]); }

INSTANTIATE_TEST_SUITE_P(Devices, ControlCheckTest, ::testing::Values("phone", "pad"));

}  // namespace

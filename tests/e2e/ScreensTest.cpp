// The list screens through the driver, with stand-in models: toolbars from a
// node's action codes, handlers by code, failures in alerts, the busy
// indicator during a command, the ways of opening a child node, and detail
// screens on both devices.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/store/AppSettings.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeResponse.h"
#include "records/DatabaseNodeDescriptor.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/BusyIndicator.h"
#include "platform/Control.h"
#include "platform/NavigationController.h"
#include "platform/Window.h"
#include "shell/nodes/ActionLists.h"
#include "shell/screens/GridScreenController.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/theme/ThemedControls.h"
#include "support/ShellTestApp.h"

using namespace QuarnLib;
using QuarnTest::TestLists;
using QuarnTest::TestLog;
using QuarnTest::TestRow;

namespace {

class ScreensTest : public QuarnTest::ShellDriverTest {
 protected:
  void SetUp() override {
    ShellDriverTest::SetUp();
    // These four model types cover the screens walked here: the root list, the kind chooser, the
    // MySQL connections and the nodes that a test catalogue makes.
    QuarnTest::RegisterShellTestTypes({TypeNames::BridgeListModel, TypeNames::ChoiceActionModel,
                                       KindTable::MySql.ConnectionModelType.data(), "TestChildModel"});
    // The rows become d0 (Ada) and d1 (Alan) in taps, so their order matters to the detail test. A
    // test that needs other root rows must replace them before LaunchApp.
    TestLists()[TypeNames::BridgeListModel].Rows = {std::make_shared<TestRow>(17, "Ada", "London"),
                                                    std::make_shared<TestRow>(18, "Alan", "Wilmslow")};
    // The executor's state outlives a single test, so it is reset both before the test and after
    // the base class has torn the application down.
    RequestExecutor::ResetForTest();
  }
  void TearDown() override {
    ShellDriverTest::TearDown();
    RequestExecutor::ResetForTest();
  }
  // Keeps the order of the items, so a comparison checks the sequence of the toolbar and not just
  // its content.
  static std::vector<std::string> Ids(const std::vector<Platform::SceneItem>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item.Id);
    return ids;
  }
  // Needs a launched application whose window has a navigation controller as its root. The result
  // is null when the top controller is not a BaseScreenController. The returned pointer shares
  // ownership, so a test that waits for a screen to be destroyed has to let go of it first.
  std::shared_ptr<BaseScreenController> Top() {
    auto window = QuarnLibApplication::Current()->Window();
    auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(window->RootViewController());
    return std::dynamic_pointer_cast<BaseScreenController>(navigation->TopViewController());
  }
};

TEST_F(ScreensTest, ToolbarButtonsFollowTheCommandTableAndRunTheirHandlersByCode) {
  LaunchApp();
  auto scene = Scene();
  // A toolbar id is "t" followed by the action code, so t19 runs code 19. The order is the one the
  // node's list gives, not a numeric one.
  EXPECT_EQ(Ids(scene.Main.Toolbar), (std::vector<std::string>{"t4", "t30", "t1", "t2", "t3", "t13", "t19"}));
  ASSERT_TRUE(Tap("t1").Ok);
  ASSERT_TRUE(Tap("t2").Ok);
  ASSERT_TRUE(Tap("t19").Ok);
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"BridgeListModel code 1 action 1", "BridgeListModel code 2 action 2",
                                                 "BridgeListModel code 19 action 19"}));
  // The screen still holds the code of the last command after its handler has returned.
  EXPECT_EQ(Top()->ActionCode, 19);
}

TEST_F(ScreensTest, AHandlerThatThrowsShowsItsFailureInAnAlert) {
  // Only code 3 fails, so the later tap on t1 can show that the same screen still runs its other
  // commands.
  TestLists()[TypeNames::BridgeListModel].OnCommand = [](QuarnTest::TestListModel&, int32_t code) {
    if (code == 3) {
      try {
        throw Platform::NotFound("the row is gone");
      } catch (...) {
        // Called inside the catch block so that the exception being handled becomes the inner one.
        // The alert then has both messages, the outer first: "Deleting failed", a line break, "the
        // row is gone".
        Platform::ThrowNested(Platform::InvalidOperation("Deleting failed"));
      }
    }
  };
  LaunchApp();
  ASSERT_TRUE(Tap("t3").Ok);
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert.has_value());
  EXPECT_EQ(scene.Alert->Title, "Error");
  EXPECT_EQ(scene.Alert->Message, "Deleting failed\nthe row is gone");
  ASSERT_TRUE(Alert("0").Ok);
  EXPECT_FALSE(Scene().Alert.has_value());
  ASSERT_TRUE(Tap("t1").Ok);  // the screen goes on working
  EXPECT_EQ(TestLog().back(), "BridgeListModel code 1 action 1");
}

TEST_F(ScreensTest, AHandlerRunAfterItsScreenIsGoneDoesNothingHarmful) {
  auto& root = TestLists()[TypeNames::BridgeListModel];
  // The root row's selection opens the child node, which gives this test a second screen that Back
  // can remove.
  root.OnRowSelected = [](QuarnTest::TestListModel& model, int) { model.Screen()->OpenChildNode(false); };
  TestLists()[TypeNames::ChoiceActionModel].Rows = {};
  LaunchApp();
  ASSERT_TRUE(Tap("d0").Ok);  // opens the kind chooser
  auto chooser = Top();
  ASSERT_EQ(chooser->Node->Name, NodeNames::KindChooserNode);
  // The model and the button are held on purpose: both must outlive the screen so that each can be
  // triggered once it is gone.
  auto model = chooser->Data;
  auto button = std::dynamic_pointer_cast<ToolbarButton>(chooser->ToolbarItems().at(0));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(Back().Ok);
  RunUntilIdle();
  // The local pointer must not be what keeps the screen alive. It is swapped for a weak one and
  // reset, and the loop runs idle so that pending work lets go too. If expired() fails here,
  // something else still owns the screen, such as a handler that captured it.
  std::weak_ptr<BaseScreenController> gone = chooser;
  chooser.reset();
  RunUntilIdle();
  EXPECT_TRUE(gone.expired());
  // The baseline for both late triggers: neither may add a log entry.
  size_t logged = TestLog().size();
  // The button's table went with its screen: a tap does nothing.
  Driver().Run([&] { button->InnerButton()->SendActions(Platform::ControlEvent::TouchUpInside); });
  EXPECT_EQ(TestLog().size(), logged);
  EXPECT_FALSE(Scene().Alert.has_value());
  // The model's own handler finds no screen to record the code on: shown, not run.
  Driver().Run([&] { model->RunCommandHandler(4, nullptr); });
  EXPECT_EQ(TestLog().size(), logged);
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert.has_value());
  EXPECT_EQ(scene.Alert->Message, "the list's screen is gone");
}

TEST_F(ScreensTest, TheBusyIndicatorShowsWhileACommandRunsAndHidesAfter) {
  bool busyDuringCommand = false;
  auto& operations = Platform::BridgeOperationRegistry::Default();
  // The probe looks at the screen from inside the running command, the only moment when the
  // indicator can be seen busy. It captures a local by reference, so it must be unregistered
  // before the test returns.
  operations.Register("Test.Shell", "Probe", 0, [&](const std::vector<Platform::Value>&) {
    auto screen = Top();
    // Being busy is not enough: the indicator must also sit directly in the screen's own view. The
    // null checks come first, so a missing screen or view gives false instead of a crash.
    busyDuringCommand = screen && screen->BusyView() && screen->BusyView()->IsBusy() &&
                        screen->BusyView()->Superview() == screen->View();
    return Platform::Value(true);
  });
  TestLists()[TypeNames::BridgeListModel].OnCommand = [](QuarnTest::TestListModel& model, int32_t code) {
    if (code != 13) return;
    auto command = BridgeCommand::CreateInvokeCommand("Test.Shell", "Probe", {}, false);
    // Logs "completed" only when an answer is present and successful; a missing answer counts as
    // "failed".
    command->SetCallbacks(model.Screen(), [](const ExecutionResult& result) {
      TestLog().push_back(result.InvokeAnswer && result.InvokeAnswer->Success ? "completed" : "failed");
    });
    RequestExecutor::Execute(command);
  };
  LaunchApp();
  // Set after LaunchApp, since the settings are reached through the running application, and
  // before the tap, so that the command finds the probe registered in this process.
  QuarnLibApplication::Current()->Settings->InProcessBridge = true;
  ASSERT_TRUE(Tap("t13").Ok);
  EXPECT_TRUE(busyDuringCommand);
  EXPECT_EQ(TestLog().back(), "completed");
  EXPECT_FALSE(Scene().Main.Busy);
  EXPECT_FALSE(Top()->BusyView()->IsBusy());
  operations.Unregister("Test.Shell", "Probe");
}

TEST_F(ScreensTest, ChildNodesOpenByTheNodesChildNameByAMenuRowAndByTheModelsMethods) {
  // 1. The root's child node: the kind chooser of the all-kinds build.
  TestLists()[TypeNames::BridgeListModel].OnRowSelected = [](QuarnTest::TestListModel& model, int) {
    model.Screen()->OpenChildNode(false);
  };
  // 2. A menu row opens the node it stands for.
  auto mysql = std::make_shared<NodeDescriptor>();
  mysql->Name = NodeNames::MySqlConnectionsNode;
  TestLists()[TypeNames::ChoiceActionModel].Rows = {std::make_shared<QuarnTest::TestChoiceRow>(1, "MySQL", mysql)};
  TestLists()[TypeNames::ChoiceActionModel].OnRowSelected = [](QuarnTest::TestListModel& model, int) {
    model.Screen()->OpenChildNode(false);
  };
  // 3. The kind's catalogue: a node whose model method names the child, and
  // a node whose model method opens instead of a screen.
  NodeCatalogs::RegisterCatalog(KindTable::MySql.KindName, [](const std::string& name,
                                                             const std::shared_ptr<ChildParameter>&) {
    // The catalogue is asked by name, and the names form a chain: the entry node asks PickChild,
    // which returns MySqlLeafNode; the leaf names MySqlOpenedByMethod; and that node has an open
    // method in place of a screen.
    auto node = std::make_shared<DatabaseNodeDescriptor>();
    node->Name = name;
    node->KindName = std::string(KindTable::MySql.KindName);
    node->Title = name;
    node->ModelType = "TestChildModel";
    node->ShowsDetailButton = true;
    NodeFactory::ApplyAdapters(*node, AdapterChoice::TilesThenColumns);
    if (name == KindTable::MySql.EntryNode) node->ChildNodeMethod = "PickChild";
    if (name == "MySqlLeafNode") node->ChildNodeName = "MySqlOpenedByMethod";
    if (name == "MySqlOpenedByMethod") node->OpenMethod = "OpenRow";
    return node;
  });
  auto& connections = TestLists()[KindTable::MySql.ConnectionModelType.data()];
  connections.Rows = {std::make_shared<TestRow>(1, "db1", "")};
  connections.OnRowSelected = [](QuarnTest::TestListModel& model, int) { model.Screen()->OpenChildNode(false); };
  auto& child = TestLists()["TestChildModel"];
  child.Rows = {std::make_shared<TestRow>(1, "x", "")};
  child.OnRowSelected = [](QuarnTest::TestListModel& model, int) { model.Screen()->OpenChildNode(false); };
  child.Methods["PickChild"] = [](QuarnTest::TestListModel&) { return Platform::Value("MySqlLeafNode"); };

  LaunchApp();
  ASSERT_TRUE(Tap("d0").Ok);
  EXPECT_EQ(Scene().Main.Title, "Databases");
  ASSERT_TRUE(Tap("d0").Ok);
  EXPECT_EQ(Scene().Main.Title, "MySQL");
  ASSERT_TRUE(Tap("d0").Ok);  // the connection's entry node, from the catalogue
  EXPECT_EQ(Top()->Node->Name, KindTable::MySql.EntryNode);
  EXPECT_EQ(Top()->GetDatabaseKind(), 1);
  ASSERT_TRUE(Tap("d0").Ok);  // its model's method names the next node
  EXPECT_EQ(Top()->Node->Name, "MySqlLeafNode");
  // The name chosen by the method lasts one navigation.
  auto& stack = *Top()->NavigationController();
  // Index 3 is the entry node: 0 is the root, 1 the chooser, 2 the MySQL connections and 4 the
  // leaf. A name left behind here would fix the child for later navigations without asking the
  // method again.
  auto entry = std::dynamic_pointer_cast<BaseScreenController>(stack.ViewControllers().at(3));
  EXPECT_FALSE(entry->Node->ChildNodeName.has_value());
  size_t screens = stack.ViewControllers().size();
  ASSERT_TRUE(Tap("d0").Ok);  // the leaf's child node has an open method: it runs, no screen opens
  EXPECT_EQ(stack.ViewControllers().size(), screens);
  EXPECT_EQ(TestLog().back(), "TestChildModel method OpenRow");
}

TEST_F(ScreensTest, ASelectedRowOpensItsDetailScreenPushedOnThePhoneAndInAPopupOnThePad) {
  TestLists()[TypeNames::BridgeListModel].OnRowSelected = [](QuarnTest::TestListModel& model, int row) {
    std::dynamic_pointer_cast<GridScreenController>(model.Screen())->ShowDetail(model.GetItem(row), false);
  };
  LaunchApp();
  ASSERT_TRUE(Tap("d1").Ok);
  auto phone = Scene();
  EXPECT_EQ(phone.Main.Title, "Detail Alan");
  EXPECT_EQ(phone.Main.LeftItem, "<Back");
  EXPECT_TRUE(phone.Popups.empty());

  LaunchApp(Platform::DeviceProfile::Pad());
  ASSERT_TRUE(Tap("d0").Ok);
  auto pad = Scene();
  // On the pad the list stays in place under the popup, while the phone replaced the title with
  // the detail's.
  EXPECT_EQ(pad.Main.Title, "Bridges");
  ASSERT_EQ(pad.Popups.size(), 1u);
  EXPECT_EQ(pad.Popups[0].Content.Title, "Detail Ada");
  EXPECT_EQ(pad.Popups[0].Frame.Size.Width, 500);
  // (768 - 500) / 2 puts the left edge at 134.
  EXPECT_EQ(pad.Popups[0].Frame.Origin.X, (768 - 500) / 2);  // x 0: centred
  EXPECT_EQ(pad.Popups[0].Frame.Origin.Y, 20 + 44 + 44);
  ASSERT_TRUE(Outside().Ok);  // the detail popup stays open on an outside touch
  EXPECT_EQ(Scene().Popups.size(), 1u);
}

}  // namespace

namespace {

TEST_F(ScreensTest, RotationUpdatesTheOrientationButFacesAndTheSameOrientationDoNot) {
  LaunchApp();
  auto root = Top();
  EXPECT_EQ(root->LastOrientation(), Platform::DeviceOrientation::Portrait);
  ASSERT_TRUE(Rotate("faceup").Ok);
  EXPECT_EQ(root->LastOrientation(), Platform::DeviceOrientation::Portrait);
  // A real turn comes between the two face positions, so the last check proves that facedown keeps
  // LandscapeLeft rather than falling back to Portrait.
  ASSERT_TRUE(Rotate("left").Ok);
  EXPECT_EQ(root->LastOrientation(), Platform::DeviceOrientation::LandscapeLeft);
  ASSERT_TRUE(Rotate("facedown").Ok);
  EXPECT_EQ(root->LastOrientation(), Platform::DeviceOrientation::LandscapeLeft);
}

TEST_F(ScreensTest, NavigateBackClosesAnOpenPopupFirstAndIgnoresANameNoScreenShows) {
  TestLists()[TypeNames::BridgeListModel].OnRowSelected = [](QuarnTest::TestListModel& model, int) {
    model.Screen()->OpenChildNode(false);
  };
  LaunchApp(Platform::DeviceProfile::Pad());
  ASSERT_TRUE(Tap("d0").Ok);
  auto chooser = Top();
  ASSERT_EQ(chooser->Node->Name, NodeNames::KindChooserNode);
  EXPECT_EQ(chooser->SelectedIndex, -1);  // the first appearance reloads: nothing selected
  Driver().Run([&] {
    chooser->ShowPopup(std::make_shared<Platform::ViewController>(), {300, 200}, 0, nullptr, {0, 0}, true, false, false);
  });
  EXPECT_EQ(Scene().Popups.size(), 1u);
  // The target is a screen that exists further down, yet this call is used up by closing the
  // popup. The same call further on, with no popup open, is the one that goes back to the root.
  Driver().Run([&] { chooser->NavigateBack(NodeNames::RootNode); });
  EXPECT_TRUE(Scene().Popups.empty());
  EXPECT_EQ(Top(), chooser);
  Driver().Run([&] { chooser->NavigateBack("NoScreenShowsThis"); });
  EXPECT_EQ(Top(), chooser);
  Driver().Run([&] { chooser->NavigateBack(NodeNames::RootNode); });
  EXPECT_EQ(Top()->Node->Name, NodeNames::RootNode);
  Driver().Run([&] { Top()->NavigateBack(""); });  // alone on the stack: nothing
  EXPECT_EQ(Top()->Node->Name, NodeNames::RootNode);
}

TEST_F(ScreensTest, ASecondPopupClosesTheFirstAndAnOutsideTouchTheSecond) {
  LaunchApp(Platform::DeviceProfile::Pad());
  auto root = Top();
  auto first = std::make_shared<Platform::ViewController>();
  Driver().Run([&] { root->ShowPopup(first, {300, 200}, 0, nullptr, {0, 0}, true, false, false); });
  // Keeps the first popup reachable, because OpenPopup() returns the newer one once it has been
  // replaced.
  auto firstPopup = root->OpenPopup();
  Driver().Run([&] {
    root->ShowPopup(std::make_shared<Platform::ViewController>(), {200, 100}, 0, nullptr, {0, 0}, true, false, false);
  });
  EXPECT_EQ(Scene().Popups.size(), 1u);
  EXPECT_FALSE(firstPopup->IsShown());
  EXPECT_FALSE(first->IsVisible());
  ASSERT_TRUE(Outside().Ok);
  EXPECT_TRUE(Scene().Popups.empty());
  // The screen forgets a popup closed from outside, not only one closed through its own calls.
  EXPECT_EQ(root->OpenPopup(), nullptr);
}

}  // namespace

// View controllers: the lifecycle order table, navigation, bars,
// presentation with its queue, alerts and rotation.
#include <gtest/gtest.h>

#include <functional>

#include "UiTest.h"
#include "platform/AlertController.h"
#include "platform/BarButtonItem.h"
#include "platform/Device.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/NibRegistry.h"
#include "platform/NotificationCenter.h"
#include "platform/OrientationChange.h"
#include "platform/Screen.h"
#include "platform/Toolbar.h"
#include "platform/TouchRouter.h"
#include "platform/TransitionCoordinator.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"

using namespace Platform;
using UiTests::CallLog;

namespace {

// Records the callbacks of view controllers in a shared log and compares their order with expected
// lists, along with bar layout, presentation queues, alerts, rotation and nib loading. The fixture
// launches a navigation controller in a visible window. Most tests then start a transition, look
// at what happened at once, call Idle to let the pending half run, and look again. Tests that care
// about later calls first empty the log of the launch. Several tests touch process-wide state such
// as registries and observers and have to undo that themselves.
class Recorder : public ViewController {
 public:
  // The log is borrowed, not owned, and must outlive the controller.
  Recorder(std::string name, CallLog* log) : name_(std::move(name)), log_(log) {}
  void ViewDidLoad() override { Log("ViewDidLoad"); }
  void ViewWillAppear(bool animated) override {
    // The line is written before the base class is called, so it comes ahead of whatever the base
    // sets off.
    Log("ViewWillAppear" + Moving());
    ViewController::ViewWillAppear(animated);
  }
  void ViewDidAppear(bool animated) override {
    Log("ViewDidAppear" + Moving());
    ViewController::ViewDidAppear(animated);
  }
  void ViewWillDisappear(bool animated) override {
    Log("ViewWillDisappear" + Moving());
    ViewController::ViewWillDisappear(animated);
  }
  void ViewDidDisappear(bool animated) override {
    Log("ViewDidDisappear" + Moving());
    ViewController::ViewDidDisappear(animated);
  }
  void ViewDidLayoutSubviews() override { Log("ViewDidLayoutSubviews"); }
  void ViewWillTransitionToSize(Size size, const std::shared_ptr<TransitionCoordinator>& coordinator) override {
    Log("WillTransitionToSize " + std::to_string(int(size.Width)) + "x" + std::to_string(int(size.Height)));
    // Both callbacks are registered before the base call and capture this, so the controller has
    // to stay alive until the transition completes.
    coordinator->AnimateAlongsideTransition([this] { Log("alongside"); }, [this] { Log("completion"); });
    ViewController::ViewWillTransitionToSize(size, coordinator);
  }
  void WillAnimateRotation(DeviceOrientation o, double duration) override {
    // The duration is cut to whole seconds and the orientation printed as its number, so a
    // rotation to LandscapeLeft reads "3 0".
    Log("WillAnimateRotation " + std::to_string(int(o)) + " " + std::to_string(int(duration)));
  }
  bool PrefersStatusBarHidden() const override { return hidesStatusBar; }
  // A plain field: changing it notifies nobody, so a test must also call
  // SetNeedsStatusBarAppearanceUpdate.
  bool hidesStatusBar = false;

 private:
  void Log(const std::string& call) { log_->Add(name_ + " " + call); }
  // The parent state is read while the callback runs, which tells a controller entering or leaving
  // the stack from one merely covered or uncovered. When B is pushed over A, B gets "(moving to)"
  // and A gets no suffix.
  std::string Moving() const {
    if (IsMovingToParentViewController()) return " (moving to)";
    if (IsMovingFromParentViewController()) return " (moving from)";
    return "";
  }
  std::string name_;
  CallLog* log_;
};

// Logs loading and layout alone, enough to show that the navigation controller loads and lays out
// before its child.
class RecordingNavigation : public NavigationController {
 public:
  RecordingNavigation(std::shared_ptr<ViewController> root, CallLog* log)
      : NavigationController(std::move(root)), log_(log) {}
  void ViewDidLoad() override { log_->Add("nav ViewDidLoad"); }
  void ViewDidLayoutSubviews() override { log_->Add("nav ViewDidLayoutSubviews"); }

 private:
  CallLog* log_;
};

class ControllerTest : public UiTests::UiTest {
 protected:
  std::shared_ptr<Recorder> Make(const std::string& name) { return std::make_shared<Recorder>(name, &log); }
  // A visible window whose root is a navigation controller over `root`.
  void Launch(std::shared_ptr<ViewController> root) {
    nav = std::make_shared<RecordingNavigation>(std::move(root), &log);
    window = std::make_shared<Window>(Screen::Main().Bounds());
    window->SetRootViewController(nav);
    window->MakeKeyAndVisible();
  }
  // Declared before the controllers, so it is destroyed after the references the fixture holds to
  // them.
  CallLog log;
  std::shared_ptr<NavigationController> nav;
  std::shared_ptr<Window> window;
};

TEST_F(ControllerTest, LifecycleOrderOfEveryTransition) {
  auto a = Make("A");
  auto b = Make("B");
  auto p = Make("P");
  auto c = Make("C");
  struct Case {
    std::string Name;
    std::function<void()> Run;
    std::vector<std::string> WillHalf;
    std::vector<std::string> DidHalf;
  };
  // The rows form one continuous story: each starts from the state its predecessor left, so they
  // cannot be reordered or run singly. WillHalf is what the call itself logs, DidHalf what follows
  // once the run loop has been idle.
  std::vector<Case> cases = {
      {"launch", [&] { Launch(a); },
       {"nav ViewDidLoad", "A ViewDidLoad", "A ViewWillAppear"},
       {"nav ViewDidLayoutSubviews", "A ViewDidLayoutSubviews", "A ViewDidAppear"}},
      {"push", [&] {
         nav->PushViewController(b, true);
         // This marker lands in the will half, which shows that the push returns before B has
         // appeared.
         log.Add("code after push");
       },
       {"B ViewDidLoad", "A ViewWillDisappear", "B ViewWillAppear (moving to)", "code after push"},
       {"nav ViewDidLayoutSubviews", "B ViewDidLayoutSubviews", "A ViewDidDisappear", "B ViewDidAppear (moving to)"}},
      {"pop", [&] { EXPECT_EQ(nav->PopViewController(true), b); },
       {"B ViewWillDisappear (moving from)", "A ViewWillAppear"},
       {"nav ViewDidLayoutSubviews", "A ViewDidLayoutSubviews", "B ViewDidDisappear (moving from)",
        "A ViewDidAppear"}},
      {"present", [&] { a->PresentViewController(p, true, [&] { log.Add("presented"); }); },
       {"P ViewDidLoad", "P ViewWillAppear"},
       {"P ViewDidLayoutSubviews", "P ViewDidAppear", "presented"}},
      {"dismiss", [&] { p->DismissViewController(true, [&] { log.Add("dismissed"); }); },
       {"P ViewWillDisappear"},
       {"P ViewDidDisappear", "dismissed"}},
      {"child added", [&] {
         // The child's view is loaded and told it will appear within this turn; its did callback
         // and both layouts wait for Idle.
         a->AddChildViewController(c);
         a->View()->AddSubview(c->View());
       },
       {"C ViewDidLoad", "C ViewWillAppear"},
       {"C ViewDidAppear", "A ViewDidLayoutSubviews", "C ViewDidLayoutSubviews"}},
      {"child removed", [&] { c->View()->RemoveFromSuperview(); },
       {"C ViewWillDisappear"},
       {"C ViewDidDisappear", "A ViewDidLayoutSubviews"}},
  };
  for (auto& test : cases) {
    test.Run();
    // Take also empties the log, so the second comparison sees nothing of the first half.
    EXPECT_EQ(log.Take(), test.WillHalf) << test.Name << ": will half";
    Idle();
    EXPECT_EQ(log.Take(), test.DidHalf) << test.Name << ": did half";
  }
}

TEST_F(ControllerTest, ATransitionStartedWhileAnotherIsPendingCompletesItFirst) {
  auto a = Make("A");
  Launch(a);
  Idle();
  log.Take();
  auto b = Make("B");
  auto c = Make("C");
  nav->PushViewController(b, false);
  // There is no Idle between the pushes, so B's appearance is still pending when C arrives and has
  // to be finished by this very call.
  nav->PushViewController(c, false);
  // The log is read before Idle; B's did callback can therefore only have come from the second
  // push.
  auto calls = log.Take();
  auto bAppeared = std::find(calls.begin(), calls.end(), "B ViewDidAppear (moving to)");
  auto cWill = std::find(calls.begin(), calls.end(), "C ViewWillAppear (moving to)");
  ASSERT_NE(bAppeared, calls.end());
  EXPECT_LT(bAppeared, cWill);
  Idle();
  EXPECT_EQ(nav->ViewControllers().size(), 3u);
}

TEST_F(ControllerTest, PushingOntoANavigationControllerOutsideAWindowOnlyUpdatesTheStack) {
  auto a = Make("A");
  auto b = Make("B");
  // Without a window no view is loaded, so neither controller logs anything, yet the stack and the
  // link from B to its navigation controller are kept up to date.
  auto hidden = std::make_shared<NavigationController>(a);
  hidden->PushViewController(b, false);
  Idle();
  EXPECT_TRUE(log.Take().empty());
  EXPECT_EQ(hidden->TopViewController(), b);
  EXPECT_EQ(b->NavigationController(), hidden);
  EXPECT_EQ(hidden->PopViewController(false), b);
  EXPECT_EQ(hidden->PopViewController(false), nullptr);  // the root stays
}

TEST_F(ControllerTest, PopToSkipsTheControllersInBetweenAndReleasesThemAtTheEndOfTheTurn) {
  auto a = Make("A");
  Launch(a);
  // A weak reference watches B without keeping it alive. The inner block drops the local strong
  // reference, leaving B to the navigation stack.
  std::weak_ptr<ViewController> middle;
  {
    auto b = Make("B");
    middle = b;
    nav->PushViewController(b, false);
    nav->PushViewController(Make("C"), false);
  }
  Idle();
  log.Take();
  auto popped = nav->PopToRootViewController(false);
  EXPECT_EQ(popped.size(), 2u);
  // The returned list holds strong references too. Once it is cleared, what keeps B alive is the
  // navigation side, until the turn ends.
  popped.clear();
  EXPECT_FALSE(middle.expired());  // kept until the turn ends
  Idle();
  // B is missing from the log: it was covered by C, so popping it changes nothing on screen. A has
  // no suffix because it never left the stack.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"C ViewWillDisappear (moving from)", "A ViewWillAppear",
                                                  "nav ViewDidLayoutSubviews", "A ViewDidLayoutSubviews", "C ViewDidDisappear (moving from)",
                                                  "A ViewDidAppear"}));
  EXPECT_TRUE(middle.expired());
}

TEST_F(ControllerTest, TheBackButtonAppearsOverTheRootAndPopsTheTop) {
  auto a = Make("A");
  Launch(a);
  Idle();
  auto bar = nav->NavigationBar();
  EXPECT_EQ(bar->BackItem(), nullptr);
  auto b = Make("B");
  b->SetTitle("Detail");
  nav->PushViewController(b, true);
  Idle();
  auto back = bar->BackItem();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Title(), "Back");
  EXPECT_EQ(bar->TopItem()->Title(), "Detail");
  auto view = back->View();
  ASSERT_NE(view, nullptr);
  // Tap takes screen coordinates, so the button's frame is needed relative to the screen and not
  // to the bar.
  auto at = view->ScreenFrame();
  auto outcome = TouchRouter::Tap({at.MidX(), at.MidY()});
  // Checks that the touch reached the button's own view; a view lying over it would otherwise go
  // unnoticed until the pop failed.
  EXPECT_EQ(outcome.Receiver, view);
  Idle();
  EXPECT_EQ(nav->TopViewController(), a);
  EXPECT_EQ(back->View(), nullptr);  // no longer shown

  // A left item replaces the back button.
  nav->PushViewController(b, false);
  // The item is set after the push but before Idle, and the bar must still pick it up.
  b->NavigationItem()->SetLeftBarButtonItem(BarButtonItem::System(BarButtonSystemItem::Cancel));
  Idle();
  EXPECT_EQ(bar->BackItem(), nullptr);
  EXPECT_EQ(bar->ShownLeftItem()->DisplayTitle(), "Cancel");
}

TEST_F(ControllerTest, ContentLiesBetweenTheBarsAndBarItemsHaveViewsOnlyWhileShown) {
  auto a = Make("A");
  Launch(a);
  auto item = BarButtonItem::Titled("Edit", [] {});
  a->NavigationItem()->SetRightBarButtonItem(item);
  // Assigning an item creates no view; the view comes when the bar shows the item and goes when
  // the item is taken off.
  EXPECT_EQ(item->View(), nullptr);
  nav->SetToolbarHidden(false);
  Idle();
  // The screen is 320 by 568. The status bar takes 20 and the navigation bar 44, so content starts
  // at 64. The toolbar's 44 start at 568 - 44 = 524, which leaves 524 - 64 = 460 for the content.
  EXPECT_EQ(nav->NavigationBar()->Frame(), (Rect{0, 20, 320, 44}));
  EXPECT_EQ(nav->Toolbar()->Frame(), (Rect{0, 524, 320, 44}));
  EXPECT_EQ(a->View()->Frame(), (Rect{0, 64, 320, 460}));
  ASSERT_NE(item->View(), nullptr);
  a->NavigationItem()->SetRightBarButtonItem(nullptr);
  Idle();
  EXPECT_EQ(item->View(), nullptr);

  // A hidden status bar moves the bar up; a hidden bar gives its room away.
  a->hidesStatusBar = true;
  a->SetNeedsStatusBarAppearanceUpdate();
  Idle();
  EXPECT_EQ(nav->NavigationBar()->Frame().Y(), 0);
  nav->SetNavigationBarHidden(true);
  Idle();
  // With the status bar and the navigation bar both hidden, content begins at 0 and still ends at
  // the toolbar, 524.
  EXPECT_EQ(a->View()->Frame(), (Rect{0, 0, 320, 524}));
}

TEST_F(ControllerTest, ToolbarLaysOutFixedFlexibleAndTitledItems) {
  auto toolbar = std::make_shared<Toolbar>(Rect{0, 0, 320, 44});
  auto fixed = BarButtonItem::System(BarButtonSystemItem::FixedSpace);
  fixed->SetWidth(10);
  auto done = BarButtonItem::System(BarButtonSystemItem::Done);  // "Done": 4 x 9.35 + 20 = 57.4
  auto custom = BarButtonItem::WithCustomView(std::make_shared<View>(Rect{0, 0, 30, 20}));
  toolbar->SetItems({fixed, done, BarButtonItem::System(BarButtonSystemItem::FlexibleSpace), custom});
  // This toolbar is in no window, so layout has to be asked for by hand.
  toolbar->LayoutIfNeeded();
  Rect doneFrame = done->View()->Frame();
  EXPECT_EQ(doneFrame.X(), 10);
  EXPECT_NEAR(doneFrame.Width(), 57.4, 1e-9);
  // The flexible space takes what is left, 320 - 10 - 57.4 - 30 = 222.6, which pushes the custom
  // view to x = 290. It keeps its own height and is centred: (44 - 20) / 2 = 12.
  EXPECT_EQ(custom->View()->Frame(), (Rect{290, 12, 30, 20}));
}

TEST_F(ControllerTest, PresentationsWaitInTheQueueAndNothingIsLost) {
  auto a = Make("A");
  Launch(a);
  Idle();
  // The handlers append through a reference, so the list is declared before the alerts that hold
  // them.
  std::vector<std::string> handled;
  auto first = AlertController::Create("First", "one");
  first->AddAction(AlertAction::Create("OK", AlertActionStyle::Default, [&](AlertAction&) { handled.push_back("first"); }));
  auto second = AlertController::Create("Second", "two");
  second->AddAction(AlertAction::Create("OK", AlertActionStyle::Default, [&](AlertAction&) { handled.push_back("second"); }));
  a->PresentViewController(first, true);
  // Asked for while the first alert still holds the window, so this one is queued and neither
  // refused nor dropped.
  a->PresentViewController(second, true);
  Idle();
  EXPECT_EQ(window->TopPresented(), first);
  // The alert on screen is not counted, only those waiting behind it.
  EXPECT_EQ(window->QueuedPresentationCount(), 1u);
  EXPECT_TRUE(first->PressAction(0));
  // The next presentation starts once the dismissal has completed, so the loop must run before the
  // second alert is on top.
  Idle();
  EXPECT_EQ(window->TopPresented(), second);
  EXPECT_EQ(window->QueuedPresentationCount(), 0u);
  EXPECT_TRUE(second->PressAction(0));
  Idle();
  EXPECT_EQ(window->TopPresented(), nullptr);
  EXPECT_EQ(handled, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ControllerTest, AnAlertBeforeAnyWindowWaitsForTheKeyWindow) {
  auto orphan = Make("O");
  auto alert = AlertController::Create("Launch failed", "no settings");
  // An alert with nowhere to appear is also written to the error stream at once, title and message
  // joined by a colon, so the text is not lost if no window ever comes.
  testing::internal::CaptureStderr();
  orphan->PresentViewController(alert, false);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Launch failed: no settings"), std::string::npos);
  auto second = AlertController::Create("Second", "");
  // This capture just keeps the second alert's text out of the test output; the result is thrown
  // away.
  testing::internal::CaptureStderr();
  Application::Shared().PresentOnKeyWindow(second, false);
  testing::internal::GetCapturedStderr();
  // Idling without a window must not drop the waiting alerts.
  Idle();
  Launch(Make("A"));
  Idle();
  // The order of the requests is kept: the earlier alert is shown, the later one stays queued
  // until it is dismissed.
  EXPECT_EQ(window->TopPresented(), alert);
  EXPECT_EQ(window->QueuedPresentationCount(), 1u);
  alert->DismissViewController(false);
  Idle();
  EXPECT_EQ(window->TopPresented(), second);
}

TEST_F(ControllerTest, AlertActionsKeepTheirOrderAndDismissBeforeTheHandlerRuns) {
  auto a = Make("A");
  Launch(a);
  auto alert = AlertController::Create("Delete?", "The row goes.");
  std::vector<ViewController::AppearanceState> seen;
  alert->AddAction(AlertAction::Create("Delete", AlertActionStyle::Destructive,
                                       [&](AlertAction&) { seen.push_back(alert->Appearance()); }));
  alert->AddAction(AlertAction::Create("Cancel", AlertActionStyle::Cancel));
  a->PresentViewController(alert, true);
  Idle();
  ASSERT_EQ(alert->Actions().size(), 2u);
  EXPECT_EQ(alert->Actions()[0]->Title(), "Delete");
  EXPECT_EQ(alert->Actions()[1]->Style(), AlertActionStyle::Cancel);
  // An index past the last action returns false and presses nothing.
  EXPECT_FALSE(alert->PressAction(5));
  EXPECT_TRUE(alert->PressAction(0));
  // Checked before Idle, so the handler ran inside PressAction. The state it saw is Disappearing:
  // the dismissal had begun but not finished.
  EXPECT_EQ(seen, (std::vector<ViewController::AppearanceState>{ViewController::AppearanceState::Disappearing}));
  Idle();
  EXPECT_EQ(window->TopPresented(), nullptr);
}

TEST_F(ControllerTest, RotationRunsInTheDecidedOrderAndFacesChangeOnlyTheDevice) {
  auto a = Make("A");
  Launch(a);
  Idle();
  log.Take();
  // Orientation notifications are sent only between this call and its matching End.
  Device::Current().BeginGeneratingDeviceOrientationNotifications();
  auto token = NotificationCenter::Default().AddObserver(NotificationNames::DeviceOrientationDidChange,
                                                          [&](const Notification&) {
                                                            log.Add("notified " +
                                                                    std::to_string(int(Screen::Main().Bounds().Width())));
                                                          });
  // The whole rotation runs within the call, so the log is read without Idle. Observers come last
  // and already see the new screen width of 568.
  OrientationChange::Perform(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"A WillTransitionToSize 568x320", "nav ViewDidLayoutSubviews",
                                                  "A ViewDidLayoutSubviews",
                                                  "A alongside", "A WillAnimateRotation 3 0", "A completion",
                                                  "notified 568"}));
  EXPECT_EQ(window->Frame().Size, (Size{568, 320}));
  EXPECT_EQ(a->InterfaceOrientation(), DeviceOrientation::LandscapeLeft);
  // Lying face up changes the device's orientation and notifies, but no controller is told of a
  // transition and the width stays 568.
  OrientationChange::Perform(DeviceOrientation::FaceUp);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"notified 568"}));
  EXPECT_EQ(Device::Current().Orientation(), DeviceOrientation::FaceUp);
  Device::Current().EndGeneratingDeviceOrientationNotifications();
  // Notifications are off by now, so the controllers still rotate back but the observer stays
  // silent.
  OrientationChange::Perform(DeviceOrientation::Portrait);
  auto calls = log.Take();
  EXPECT_EQ(calls.front(), "A WillTransitionToSize 320x568");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "notified 320"), 0);
  // The default centre outlives the test and the observer captures this, so it has to be removed
  // before the fixture is gone.
  token->Dispose();
}

class NibOwner : public ViewController {
 public:
  // The string names the nib whose builder supplies the view when it is first asked for.
  NibOwner() : ViewController("OwnerView") {}
  std::shared_ptr<Platform::View> mainView;
  int layouts = 0;
};

TEST_F(ControllerTest, NibBuildersWireOutletsByNameAndAMissingOutletFailsTheLoad) {
  // Both registries are shared by the whole process, so they are cleared here and again at the end
  // to keep entries from leaking between tests.
  TypeRegistry::App().Clear();
  NibRegistry::Clear();
  // The setter is what connects the outlet's name to a field. A value of another type than View
  // becomes null through the dynamic cast.
  TypeRegistry::App().Register<NibOwner>("NibOwner").WithOutlet("mainView", [](Object& self, const auto& value) {
    static_cast<NibOwner&>(self).mainView = std::dynamic_pointer_cast<View>(value);
  });
  // The builder runs when the owner's view is loaded. It makes the views, hands out outlets by
  // name, and returns the root with a callback for layout.
  NibRegistry::Register("OwnerView", [](const std::shared_ptr<Object>& owner) {
    auto root = std::make_shared<View>(Rect{0, 0, 320, 568});
    auto main = std::make_shared<View>(Rect{0, 44, 320, 524});
    root->AddSubview(main);
    NibRegistry::SetOutlet(*owner, "mainView", main);
    return NibInstance{root, [](Object& self, View&) { ++static_cast<NibOwner&>(self).layouts; }};
  });
  auto owner = std::make_shared<NibOwner>();
  // Asking for the view triggers the load, which fills mainView as a side effect.
  auto view = owner->View();
  ASSERT_NE(owner->mainView, nullptr);
  EXPECT_EQ(owner->mainView->Superview(), view);
  view->LayoutIfNeeded();
  // One layout pass must call the builder's layout callback exactly once.
  EXPECT_EQ(owner->layouts, 1);

  NibRegistry::Register("Drifted", [](const std::shared_ptr<Object>& owner) {
    // No outlet called tableView is registered, so the builder fails at this point, before it can
    // return a view.
    NibRegistry::SetOutlet(*owner, "tableView", std::make_shared<View>());
    return NibInstance{std::make_shared<View>(), {}};
  });
  auto drifted = std::make_shared<NibOwner>();
  struct Drifting : ViewController {
    Drifting() : ViewController("Drifted") {}
  };
  TypeRegistry::App().Register<Drifting>("Drifting", "NibOwner");
  auto other = std::make_shared<Drifting>();
  try {
    // Creating the controller does not run the builder, so the failure surfaces at the first
    // request for the view.
    other->View();
    FAIL() << "the load should fail";
  } catch (const Error& e) {
    auto messages = ExceptionMessages(e);
    // Two messages are expected, one for the failed load and then its cause. The count is asserted
    // first because the next line indexes the second message, which names the type asked for and
    // the missing outlet.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "Drifting has no outlet tableView");
  }
  TypeRegistry::App().Clear();
  NibRegistry::Clear();
}

}  // namespace

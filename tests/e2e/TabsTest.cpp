// A tab host through the driver: adding, selecting and closing tabs (the
// only, the first, the last and one that is not current), the first tab kept
// when the host says so, the width of the tabs, and the appearance
// callbacks of the tab screens.
#include <gtest/gtest.h>

#include "records/NodeDescriptor.h"
#include "platform/CollectionView.h"
#include "platform/CollectionViewFlowLayout.h"
#include "platform/TypeRegistry.h"
#include "shell/screens/MultiTabScreenController.h"
#include "shell/screens/TabScreenController.h"
#include "support/FormsDriverTest.h"

using namespace QuarnLib;

namespace {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A tab screen that tells its appearances, by the title of its tab.
class LoggingTab : public TabScreenController {
 public:
  static constexpr const char* TypeName = "LoggingTab";
  static inline int Made = 0;
  LoggingTab() : number_(++Made) {}
  void AfterViewWillAppear() override { Log().push_back("will appear " + std::to_string(number_)); }
  void AfterViewDidAppear() override { Log().push_back("did appear " + std::to_string(number_)); }
  void AfterViewWillDisappear() override {
    TabScreenController::AfterViewWillDisappear();
    Log().push_back("will disappear " + std::to_string(number_));
  }

 private:
  int number_;
};

class TabsTest : public QuarnTest::FormsDriverTest {
 protected:
  void SetUp() override {
    FormsDriverTest::SetUp();
    Log().clear();
    LoggingTab::Made = 0;
    auto& registry = Platform::TypeRegistry::App();
    registry.Register<LoggingTab>(LoggingTab::TypeName, TabScreenController::TypeName).WithFactory([] {
      return std::make_shared<LoggingTab>();
    });
    registry.Register<MultiTabScreenControllerOf<LoggingTab>>("LoggingTabHost", MultiTabScreenController::TypeName);
    LaunchApp();
  }
  // A host of logging tabs pushed over the root screen.
  std::shared_ptr<MultiTabScreenController> Open(bool keepsFirst) {
    auto host = std::make_shared<MultiTabScreenControllerOf<LoggingTab>>();
    host->Node = std::make_shared<NodeDescriptor>();
    host->Node->Title = "Studio";
    host->AllowsAddingTabs = true;
    host->KeepsFirstTab = keepsFirst;
    auto root = TopScreen();
    Driver().Run([&] { root->Push(host); });
    return host;
  }
  std::vector<std::string> TabTitles() {
    std::vector<std::string> titles;
    for (const auto& item : Scene().Main.Items) {
      // The close button's icon is part of the cell's texts.
      std::string title = item.Title;
      if (auto icon = title.find(" tool-close"); icon != std::string::npos) title.erase(icon);
      titles.push_back(item.Id + " " + title + (item.Selected ? "*" : ""));
    }
    return titles;
  }
  bool HasClose(int tab) { return Scene().Find("x" + std::to_string(tab)) != nullptr; }
};

TEST_F(TabsTest, AddingSelectingAndClosingTabsKeepsOneCurrentTab) {
  auto host = Open(false);
  ASSERT_TRUE(Tap("tab+").Ok) << Render();
  EXPECT_EQ(TabTitles(), std::vector<std::string>{"tab0 Studio*"});
  ASSERT_TRUE(Tap("tab+").Ok);
  ASSERT_TRUE(Tap("tab+").Ok);
  EXPECT_EQ(TabTitles(), (std::vector<std::string>{"tab0 Studio", "tab1 Studio", "tab2 Studio*"}));
  host->Tabs[1]->Title = "Second";
  Driver().Run([&] { host->RefreshCurrentTabItem(); host->SelectTab(host->Tabs[1]); });
  EXPECT_EQ(TabTitles(), (std::vector<std::string>{"tab0 Studio", "tab1 Second*", "tab2 Studio"}));
  ASSERT_TRUE(Tap("tab0").Ok);
  EXPECT_EQ(host->CurrentTab, host->Tabs[0]);

  // The first while current: the former second becomes current.
  auto second = host->Tabs[1];
  ASSERT_TRUE(Tap("x0").Ok);
  EXPECT_EQ(host->Tabs.size(), 2u);
  EXPECT_EQ(host->CurrentTab, second);
  EXPECT_EQ(TabTitles(), (std::vector<std::string>{"tab0 Second*", "tab1 Studio"}));
  // Not the current one: the current stays, its item moved.
  ASSERT_TRUE(Tap("x1").Ok);
  EXPECT_EQ(host->CurrentTab, second);
  EXPECT_EQ(TabTitles(), std::vector<std::string>{"tab0 Second*"});
  // The only one: no tab is current, the strip is empty.
  ASSERT_TRUE(Tap("x0").Ok);
  EXPECT_FALSE(host->CurrentTab);
  EXPECT_TRUE(host->Tabs.empty());
  EXPECT_TRUE(TabTitles().empty());
  EXPECT_EQ(host->StripLayout()->ItemSize(), (Platform::Size{0, 0}));
  EXPECT_TRUE(host->ChildViewControllers().empty());

  // The last while current: the one before it.
  Driver().Run([&] { host->AddTab("a"); host->AddTab("b"); host->AddTab("c"); });
  ASSERT_TRUE(Tap("x2").Ok);
  EXPECT_EQ(TabTitles(), (std::vector<std::string>{"tab0 a", "tab1 b*"}));
}

TEST_F(TabsTest, AKeptFirstTabHasNoCloseButtonAndTabsShareTheStripAtLeast100Wide) {
  auto host = Open(true);
  Driver().Run([&] { host->AddTab("a"); host->AddTab("b"); host->AddTab("c"); });
  EXPECT_FALSE(HasClose(0));
  EXPECT_TRUE(HasClose(1));
  EXPECT_TRUE(HasClose(2));
  const double strip = host->tabView->Bounds().Width();
  EXPECT_EQ(host->StripLayout()->ItemSize().Width, std::max(strip / 3, 100.0));
  ASSERT_TRUE(Tap("x1").Ok);
  EXPECT_FALSE(HasClose(0));
  Driver().Run([&] {
    for (int i = 0; i < 8; ++i) host->AddTab("more");
  });
  EXPECT_EQ(host->StripLayout()->ItemSize().Width, 100);
}

TEST_F(TabsTest, OnlyTheCurrentTabScreenIsShownAndGetsItsAppearanceCallbacks) {
  auto host = Open(false);
  ASSERT_TRUE(Tap("tab+").Ok);
  EXPECT_EQ(Log(), (std::vector<std::string>{"will appear 1", "did appear 1"}));
  Log().clear();
  ASSERT_TRUE(Tap("tab+").Ok);
  EXPECT_EQ(Log(), (std::vector<std::string>{"will disappear 1", "will appear 2", "did appear 2"}));
  EXPECT_EQ(host->contentView->Subviews().size(), 1u);
  EXPECT_EQ(host->contentView->Subviews().front(), host->Tabs[1]->Screen->View());
  EXPECT_EQ(host->ChildViewControllers().size(), 2u);
}

}  // namespace

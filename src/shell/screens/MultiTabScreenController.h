// A screen that hosts several child screens of one type, each in a tab,
// over a horizontal tab strip: tabs are added with the add button (when
// allowed), selected by tapping their cells and closed by each cell's close
// button (the first one stays when KeepsFirstTab). Every tab screen is a
// child of the host from AddTab until CloseTab; only the current one's view
// is in the content view, so it alone gets its appearance callbacks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/screens/BaseScreenController.h"
#include "shell/screens/TabEntry.h"

namespace Platform {
class Button;
class CollectionView;
class CollectionViewFlowLayout;
class LayoutConstraint;
class TypeRegistry;
class View;
}  // namespace Platform

namespace QuarnLib {

class MultiTabDataSource;

class MultiTabScreenController : public BaseScreenController {
 public:
  static constexpr const char* TypeName = "MultiTabScreenController";
  static constexpr const char* NibName = "MultiTabScreen";
  static constexpr double StripHeight = 40;
  static constexpr double MinimumTabWidth = 100;
  // The add button's icon (tinted with the bar tint colour).
  static constexpr const char* AddImageName = "add";

  MultiTabScreenController();
  // The view tree is torn down and the outlets released.
  ~MultiTabScreenController() override;
  // Disposes the four outlets that are set and clears them.
  void ReleaseDesignerOutlets();

  std::shared_ptr<MultiTabDataSource> TabDataSource;
  std::vector<TabEntryPtr> Tabs;
  TabEntryPtr CurrentTab;
  // Outlets.
  std::shared_ptr<Platform::Button> buttonAddTab;
  std::shared_ptr<Platform::View> contentView;
  std::shared_ptr<Platform::CollectionView> tabView;
  std::shared_ptr<Platform::LayoutConstraint> tabViewTopConstraint;
  bool AllowsAddingTabs = false;
  bool KeepsFirstTab = false;

  // The registered type of the screens made for new tabs.
  virtual std::string TabScreenType();
  // What the add button runs: a tab with the default title.
  virtual void AddTabAction();

  // A new tab (titled with the host node's title when `title` is empty),
  // made current.
  TabEntryPtr AddTab(const std::string& title);
  void SelectTab(const TabEntryPtr& entry);
  void CloseTab(const TabEntryPtr& tab);
  void LayoutTabs();
  void ClearCurrentTab();
  void SelectCurrentTabItem();
  void RefreshCurrentTabItem();
  int IndexOf(const TabEntryPtr& entry) const;
  Platform::CollectionViewFlowLayout* StripLayout() const;

  static void Register(Platform::TypeRegistry& registry);

 protected:
  void AfterViewDidLoad() override;
  void AfterLayoutSubviews() override;
  void AfterTransitionToSize(Platform::Size size,
                             const std::shared_ptr<Platform::TransitionCoordinator>& coordinator) override;

 private:
  void SetUpStrip();
  void FitCurrentTab();
  void ReloadItem(int index);
};

// The host of tabs of one screen type.
template <class TabScreen>
class MultiTabScreenControllerOf : public MultiTabScreenController {
 public:
  std::string TabScreenType() override { return TabScreen::TypeName; }
};

}  // namespace QuarnLib

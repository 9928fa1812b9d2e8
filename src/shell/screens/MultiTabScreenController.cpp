/*
 * Builds the tab host's view and keeps the Tabs vector, CurrentTab and the strip's rows in step.
 * Register comes first, as it supplies the view builder and the types from which tabs are created;
 * SetUpStrip then connects the strip once the view has loaded. Adding and closing change Tabs and
 * call LayoutTabs to resize and reload the strip, while selecting swaps the view inside
 * contentView and refreshes single cells. Rows are looked up from entries when needed, because
 * closing a tab shifts the rows after it.
 */
#include "shell/screens/MultiTabScreenController.h"

#include <algorithm>

#include "colours/ColorHelper.h"
#include "platform/Button.h"
#include "platform/CollectionView.h"
#include "platform/CollectionViewFlowLayout.h"
#include "platform/Device.h"
#include "platform/Errors.h"
#include "platform/Guid.h"
#include "platform/LayoutConstraint.h"
#include "platform/NibRegistry.h"
#include "platform/TransitionCoordinator.h"
#include "platform/TypeRegistry.h"
#include "platform/View.h"
#include "platform/driver/DriverHints.h"
#include "records/NodeDescriptor.h"
#include "shell/app/AppUtil.h"
#include "shell/screens/MultiTabDataSource.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ViewDisposer.h"
#include "shell/screens/TabAddButton.h"
#include "shell/screens/TabPageCollectionViewCell.h"
#include "shell/screens/TabScreenController.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

namespace {

constexpr int Flexible = Platform::Autoresizing::FlexibleWidth | Platform::Autoresizing::FlexibleHeight;

void Pin(const std::shared_ptr<Platform::LayoutConstraint>& constraint) { constraint->SetActive(true); }

// The strip on top (the add button at its right end), the tab content below.
Platform::NibInstance BuildHost(const std::shared_ptr<Platform::Object>& owner) {
  using Host = MultiTabScreenController;
  // One value serves as strip height and as both sides of the square add button. On a root 390
  // wide, the strip gets 350 by 40 and the button starts at x = 350.
  const double h = Host::StripHeight;
  auto root = std::make_shared<Platform::View>(Platform::Rect{0, 0, UIHelper::ScreenWidth(), UIHelper::ScreenHeight()});
  root->SetAutoresizingMask(Flexible);
  auto strip = std::make_shared<Platform::CollectionView>(Platform::Rect{0, 0, root->Bounds().Width() - h, h},
                                                          std::make_shared<Platform::CollectionViewFlowLayout>());
  auto add = std::make_shared<TabAddButton>(Platform::Rect{root->Bounds().Width() - h, 0, h, h});
  auto content = std::make_shared<Platform::View>(Platform::Rect{0, h, root->Bounds().Width(), root->Bounds().Height() - h});
  for (const auto& view : std::vector<std::shared_ptr<Platform::View>>{strip, add, content}) {
    root->AddSubview(view);
    // Without this, the frames above would be turned into constraints of their own and conflict
    // with the ones pinned below.
    view->SetTranslatesAutoresizingMaskIntoConstraints(false);
  }
  // Kept in a variable because it also becomes an outlet: AfterLayoutSubviews changes its constant
  // to move the strip. The button and the content hang from the strip and follow it, and the
  // content gets shorter since its bottom stays on the root.
  auto top = strip->TopAnchor().EqualTo(root->TopAnchor());
  Pin(top);
  Pin(strip->LeadingAnchor().EqualTo(root->LeadingAnchor()));
  Pin(strip->TrailingAnchor().EqualTo(root->TrailingAnchor(), -h));
  Pin(strip->HeightAnchor().EqualTo(h));
  Pin(add->TopAnchor().EqualTo(strip->TopAnchor()));
  Pin(add->TrailingAnchor().EqualTo(root->TrailingAnchor()));
  Pin(add->WidthAnchor().EqualTo(h));
  Pin(add->HeightAnchor().EqualTo(h));
  Pin(content->TopAnchor().EqualTo(strip->BottomAnchor()));
  Pin(content->LeadingAnchor().EqualTo(root->LeadingAnchor()));
  Pin(content->TrailingAnchor().EqualTo(root->TrailingAnchor()));
  Pin(content->BottomAnchor().EqualTo(root->BottomAnchor()));
  // These names must match the ones Register passes to Outlet, or the controller's members are not
  // filled.
  Platform::NibRegistry::SetOutlet(*owner, "tabView", strip);
  Platform::NibRegistry::SetOutlet(*owner, "buttonAddTab", add);
  Platform::NibRegistry::SetOutlet(*owner, "contentView", content);
  Platform::NibRegistry::SetOutlet(*owner, "tabViewTopConstraint", top);
  return {root, {}};
}

// Registers a setter that stores an outlet in the given member. The static_cast does no check, so
// `entry` has to be the one for MultiTabScreenController or a type derived from it.
template <class T>
void Outlet(Platform::TypeEntry& entry, const char* name, std::shared_ptr<T> MultiTabScreenController::*member) {
  entry.WithOutlet(name, [member](Platform::Object& self, const std::shared_ptr<Platform::Object>& value) {
    static_cast<MultiTabScreenController&>(self).*member = Platform::CheckedCast<T>(value);
  });
}

}  // namespace

MultiTabScreenController::MultiTabScreenController() : BaseScreenController(NibName) {}

MultiTabScreenController::~MultiTabScreenController() {
  TearDownViews();
  ReleaseDesignerOutlets();
}

void MultiTabScreenController::ReleaseDesignerOutlets() {
  ViewDisposer::ReleaseOutlet(buttonAddTab);
  ViewDisposer::ReleaseOutlet(contentView);
  ViewDisposer::ReleaseOutlet(tabView);
  ViewDisposer::ReleaseOutlet(tabViewTopConstraint);
}

void MultiTabScreenController::Register(Platform::TypeRegistry& registry) {
  auto& entry = registry.Register<MultiTabScreenController>(TypeName).WithFactory([] {
    return std::make_shared<MultiTabScreenController>();
  });
  Outlet(entry, "buttonAddTab", &MultiTabScreenController::buttonAddTab);
  Outlet(entry, "contentView", &MultiTabScreenController::contentView);
  Outlet(entry, "tabView", &MultiTabScreenController::tabView);
  Outlet(entry, "tabViewTopConstraint", &MultiTabScreenController::tabViewTopConstraint);
  // AddTab creates its screens by type name through the registry, so the default tab type needs a
  // factory here. A host that returns another TabScreenType needs that type registered too.
  registry.Register<TabScreenController>(TabScreenController::TypeName).WithFactory([] {
    return std::make_shared<TabScreenController>();
  });
  registry.Register<TabAddButton>(TabAddButton::TypeName);
  TabPageCollectionViewCell::Register(registry);
  // The check lets Register run again without registering the builder a second time.
  if (!Platform::NibRegistry::Has(NibName)) Platform::NibRegistry::Register(NibName, BuildHost);
  Platform::DriverHints::Register(TypeName, {"tabs", "tabs", "tab"});
  Platform::DriverHints::Register(TabAddButton::TypeName, {"add tab", "tab-add", "tab+"});
}

std::string MultiTabScreenController::TabScreenType() { return TabScreenController::TypeName; }

void MultiTabScreenController::AddTabAction() { AddTab(""); }

void MultiTabScreenController::AfterViewDidLoad() {
  BaseScreenController::AfterViewDidLoad();
  ShowNavigationBar(ShowsNavigationBar);
  // A data source that is already set means the strip is connected. A second set-up would add
  // another target to the add button, and one tap would then add two tabs.
  if (!TabDataSource) SetUpStrip();
}

void MultiTabScreenController::SetUpStrip() {
  if (!tabView) return;
  UIHelper::StyleBarView(*tabView);
  UIHelper::StyleBarView(*View());
  auto layout = std::make_shared<Platform::CollectionViewFlowLayout>();
  layout->SetScrollDirection(Platform::ScrollDirection::Horizontal);
  // Insets and spacing are zero so that the item widths from LayoutTabs add up to the strip's
  // width. Three tabs in 360 are 120 each and fill it exactly; any gap would push the last one
  // past the edge.
  layout->SetSectionInset({});
  layout->SetMinimumInteritemSpacing(0);
  layout->SetMinimumLineSpacing(0);
  tabView->SetCollectionViewLayout(layout, true);
  // CellForItem dequeues with this same key, so the registration has to be in place before the
  // strip asks for cells.
  tabView->RegisterNibForCell(TabPageCollectionViewCell::NibName, TabPageCollectionViewCell::Key);
  if (buttonAddTab) {
    if (AllowsAddingTabs) {
      const Theme& theme = *QuarnLibApplication::Current()->Theme;
      buttonAddTab->SetImage(ColorPicker::ColorHelper::TintedImageA(AddImageName, theme.BarTintColor),
                             Platform::ControlState::Normal);
      buttonAddTab->SetBackgroundColor(theme.BarColor);
      buttonAddTab->SetTintColor(theme.BarTintColor);
      // The host owns the button and the button keeps this handler, so a strong pointer in it
      // would keep the host alive for good.
      std::weak_ptr<MultiTabScreenController> weak = SelfAs<MultiTabScreenController>();
      buttonAddTab->AddTarget(
          [weak] {
            AppUtil::SafeInvoke([weak] {
              if (auto self = weak.lock()) self->AddTabAction();
            });
          },
          Platform::ControlEvent::TouchUpInside);
    } else {
      // Hiding does not change the constraints: the strip still ends 40 short of the right edge.
      buttonAddTab->SetHidden(true);
    }
  }
  auto self = SelfAs<MultiTabScreenController>();
  TabDataSource = std::make_shared<MultiTabDataSource>(self);
  tabView->SetDataSource(TabDataSource);
  tabView->SetDelegate(std::make_shared<MultiTabDelegate>(self));
}

void MultiTabScreenController::AfterLayoutSubviews() {
  BaseScreenController::AfterLayoutSubviews();
  if (tabViewTopConstraint && Platform::Device::Current().CheckSystemVersion(11)) {
    const double top = UIHelper::GetSafeAreaInsets().second;
    // A new constant asks for another layout pass, which comes back here. Comparing first lets the
    // passes end once the value is in place.
    if (tabViewTopConstraint->Constant() != top) tabViewTopConstraint->SetConstant(top);
  }
}

void MultiTabScreenController::AfterTransitionToSize(Platform::Size size,
                                                     const std::shared_ptr<Platform::TransitionCoordinator>& coordinator) {
  BaseScreenController::AfterTransitionToSize(size, coordinator);
  if (!coordinator) return;
  std::weak_ptr<MultiTabScreenController> weak = SelfAs<MultiTabScreenController>();
  // The first argument, the animation, is empty; the work is in the completion, when the strip and
  // the content view have their new bounds. Both calls measure those bounds, which is why `size`
  // is not used.
  coordinator->AnimateAlongsideTransition({}, [weak] {
    AppUtil::SafeInvoke([weak] {
      if (auto self = weak.lock()) {
        self->LayoutTabs();
        self->FitCurrentTab();
      }
    });
  });
}

// Compares pointers, so two tabs with the same title stay distinct. Gives -1 for an entry that is
// not in the list, which ReloadItem accepts and ignores.
int MultiTabScreenController::IndexOf(const TabEntryPtr& entry) const {
  auto found = std::find(Tabs.begin(), Tabs.end(), entry);
  return found == Tabs.end() ? -1 : static_cast<int>(found - Tabs.begin());
}

// The pointer is borrowed from the strip, so do not keep it: SetUpStrip replaces the layout. Null
// when there is no strip or its layout is of another kind.
Platform::CollectionViewFlowLayout* MultiTabScreenController::StripLayout() const {
  return tabView ? dynamic_cast<Platform::CollectionViewFlowLayout*>(tabView->CollectionViewLayout().get()) : nullptr;
}

TabEntryPtr MultiTabScreenController::AddTab(const std::string& title) {
  auto entry = std::make_shared<TabEntry>();
  // The condition groups as (title is empty and Node is set). With no node, or a node without a
  // title, the tab's title stays empty.
  entry->Title = title.empty() && Node ? Node->Title.value_or("") : title;
  entry->Id = Platform::NewGuidText();
  entry->Screen = Platform::CheckedCast<TabScreenController>(Platform::TypeRegistry::App().Create(TabScreenType()));
  // Checked before the entry joins Tabs, so a failure here leaves the list and the strip as they
  // were.
  if (!entry->Screen) throw Platform::InvalidCast("A tab's screen must be a tab screen");
  entry->Screen->SetOwner(SelfAs<MultiTabScreenController>());
  Tabs.push_back(entry);
  // The strip has to know the new row before SelectTab selects it: a third tab is row 2, which
  // does not exist for the strip until this reload.
  LayoutTabs();
  // The screen becomes a child before SelectTab puts its view into the content view, the order
  // that view controller containment expects.
  AddChildViewController(entry->Screen);
  SelectTab(entry);
  return entry;
}

void MultiTabScreenController::FitCurrentTab() {
  if (!CurrentTab || !contentView) return;
  const Platform::Rect bounds = contentView->Bounds();
  // A frame is in the parent's coordinates, so the origin is 0, 0 and just the size is taken from
  // the content view.
  CurrentTab->Screen->View()->SetFrame({0, 0, bounds.Width(), bounds.Height()});
}

void MultiTabScreenController::SelectTab(const TabEntryPtr& entry) {
  // Takes the old tab's view out first, so that two tab views are not stacked in the content view.
  // `entry` must not be null.
  ClearCurrentTab();
  CurrentTab = entry;
  if (contentView) {
    FitCurrentTab();
    contentView->AddSubview(entry->Screen->View());
  }
  SelectCurrentTabItem();
}

void MultiTabScreenController::ReloadItem(int index) {
  if (tabView && index >= 0 && index < static_cast<int>(Tabs.size()))
    tabView->ReloadItems({Platform::IndexPath::ForItem(index, 0)});
}

void MultiTabScreenController::ClearCurrentTab() {
  if (!CurrentTab) return;
  // Looked up while CurrentTab is still set. The reload at the end comes after the reset, so the
  // cell is updated when its tab is no longer current.
  const int index = IndexOf(CurrentTab);
  CurrentTab->Screen->View()->RemoveFromSuperview();
  CurrentTab.reset();
  if (tabView && index >= 0) tabView->DeselectItem(Platform::IndexPath::ForItem(index, 0), true);
  ReloadItem(index);
}

void MultiTabScreenController::SelectCurrentTabItem() {
  if (!CurrentTab || !tabView) return;
  const int index = IndexOf(CurrentTab);
  if (index < 0) return;
  tabView->SelectItem(Platform::IndexPath::ForItem(index, 0), true,
                      Platform::CollectionScrollPosition::CenteredHorizontally);
  ReloadItem(index);
}

void MultiTabScreenController::RefreshCurrentTabItem() {
  if (CurrentTab) ReloadItem(IndexOf(CurrentTab));
}

void MultiTabScreenController::CloseTab(const TabEntryPtr& tab) {
  // Kept here: the argument may be the list's own element, which goes.
  const TabEntryPtr entry = tab;
  const int i = IndexOf(entry);
  if (i < 0) return;
  const int c = CurrentTab ? IndexOf(CurrentTab) : -1;
  // Picks the left neighbour, or the right one for the first tab: closing row 2 gives 1, closing
  // row 0 gives 1. If row 0 is the sole tab, 1 is past the end and the next line makes it -1,
  // meaning no tab is left to select.
  int n = i - 1 == -1 ? i + 1 : i - 1;
  if (n >= static_cast<int>(Tabs.size())) n = -1;
  // Just the sign of this value is used later. It turns negative when the current tab closes and
  // has no neighbour.
  int kept = i;
  if (i == c) {
    if (tabView) tabView->DeselectItem(Platform::IndexPath::ForItem(c, 0), true);
    ReloadItem(c);
    if (n >= 0)
      SelectTab(Tabs[static_cast<std::size_t>(n)]);
    else
      ClearCurrentTab();
    kept = n;
  }
  // Erased after the neighbour was selected, because n counts rows in the list as it was. Closing
  // current row 0 of three selects row 1, which becomes row 0 here; SelectCurrentTabItem then
  // finds the new row through IndexOf.
  Tabs.erase(Tabs.begin() + i);
  LayoutTabs();
  // Needed even when another tab was closed, since the reload in LayoutTabs drops the strip's
  // selection.
  if (kept >= 0) SelectCurrentTabItem();
  entry->Screen->RemoveFromParentViewController();
}

void MultiTabScreenController::LayoutTabs() {
  if (!tabView) return;
  // Tabs share the strip's width but do not go below the minimum of 100. In a strip 350 wide, two
  // tabs get 175 each; five would get 70, so they are raised to 100 and the row of 500 scrolls. An
  // empty list gets a zero size, which avoids dividing by zero.
  if (auto* layout = StripLayout()) {
    const Platform::Rect strip = tabView->Bounds();
    if (Tabs.empty())
      layout->SetItemSize({});
    else
      layout->SetItemSize({std::max(strip.Width() / static_cast<double>(Tabs.size()), MinimumTabWidth), strip.Height()});
    layout->InvalidateLayout();
  }
  tabView->ReloadData();
  // Carries out the reload now instead of on a later turn, so that a SelectItem call right after
  // it finds the new rows.
  tabView->LayoutIfNeeded();
}

}  // namespace QuarnLib

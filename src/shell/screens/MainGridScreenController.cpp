/*
 * Builds the grid screen's views in code and ties them to the screen's fields. Register stores the
 * factory, a setter for each outlet and the interface builder; the builder later creates the
 * views, hands them over by outlet name and returns the root with a layout function. That function
 * computes the frames from the constants of two constraints, so the pager's width and the leading
 * inset are changed through those constants and not through frames. AfterLayoutSubviews keeps the
 * inset current, and the destructor takes the views down before it releases the outlets.
 */
#include "shell/screens/MainGridScreenController.h"

#include "platform/Device.h"
#include "platform/Label.h"
#include "platform/LayoutConstraint.h"
#include "platform/NibRegistry.h"
#include "platform/SearchBar.h"
#include "platform/Screen.h"
#include "platform/TypeRegistry.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ViewDisposer.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

namespace {

// Makes the setter that stores a view or constraint in the given field. A null value clears the
// field, while an object of another type throws with the outlet's name instead of silently leaving
// the field null. The unchecked cast of self relies on the entry belonging to this screen class.
template <class T>
void Outlet(Platform::TypeEntry& entry, const std::string& name, std::shared_ptr<T> MainGridScreenController::*member) {
  entry.WithOutlet(name, [member, name](Platform::Object& self, const std::shared_ptr<Platform::Object>& value) {
    auto typed = std::dynamic_pointer_cast<T>(value);
    if (value && !typed) throw Platform::InvalidCast("the outlet " + name + " has another type");
    static_cast<MainGridScreenController&>(self).*member = typed;
  });
}

// The interface: root, the top strip (search bar and pager label), the main
// view. The layout reads the two constraints' constants.
Platform::NibInstance BuildInterface(const std::shared_ptr<Platform::Object>& owner) {
  Platform::Rect bounds = Platform::Screen::Main().Bounds();
  double width = bounds.Size.Width, height = bounds.Size.Height, strip = MainGridScreenController::StripHeight;
  auto root = std::make_shared<Platform::View>(bounds);
  auto top = std::make_shared<Platform::View>(Platform::Rect{0, 0, width, strip});
  auto search = std::make_shared<Platform::SearchBar>(Platform::Rect{0, 0, width, strip});
  // Starts with no width at the right edge, matching the width constraint's 0 below, so the search
  // bar fills the strip until the constant grows.
  auto pager = std::make_shared<Platform::Label>(Platform::Rect{width, 0, 0, strip});
  auto main = std::make_shared<Platform::View>(Platform::Rect{0, strip, width, height - strip});
  root->AddSubview(top);
  top->AddSubview(search);
  top->AddSubview(pager);
  root->AddSubview(main);
  auto labelWidth = pager->WidthAnchor().EqualTo(0);
  auto leading = main->LeadingAnchor().EqualTo(root->LeadingAnchor(), 0);
  // These names must be spelled as in Register, which maps each one to its field.
  Platform::NibRegistry::SetOutlet(*owner, "labelPager", pager);
  Platform::NibRegistry::SetOutlet(*owner, "labelWidthConstraint", labelWidth);
  Platform::NibRegistry::SetOutlet(*owner, "mainView", main);
  Platform::NibRegistry::SetOutlet(*owner, "mainViewLeadingConstraint", leading);
  Platform::NibRegistry::SetOutlet(*owner, "searchBar", search);
  Platform::NibRegistry::SetOutlet(*owner, "topView", top);
  // Held weakly so that the layout function does not keep the views alive; once one of them is
  // gone it places nothing.
  std::weak_ptr<Platform::View> weakTop = top, weakSearch = search, weakPager = pager, weakMain = main;
  auto layout = [weakTop, weakSearch, weakPager, weakMain, labelWidth, leading](Platform::Object&,
                                                                               Platform::View& view) {
    auto top = weakTop.lock();
    auto search = weakSearch.lock();
    auto pager = weakPager.lock();
    auto main = weakMain.lock();
    if (!top || !search || !pager || !main) return;
    double w = view.Bounds().Size.Width, h = view.Bounds().Size.Height, s = MainGridScreenController::StripHeight;
    double label = labelWidth->Constant(), lead = leading->Constant();
    // A frame is written only when it differs, so a pass over a settled layout changes nothing.
    auto place = [](Platform::View& v, const Platform::Rect& frame) {
      if (!(v.Frame() == frame)) v.SetFrame(frame);
    };
    // For a 400 by 800 view with label 60 and lead 20, the search bar is 340 wide, the pager takes
    // the 60 from x = 340, and the main view starts at (20, 44) with 380 by 756.
    place(*top, {0, 0, w, s});
    place(*search, {0, 0, w - label, s});
    place(*pager, {w - label, 0, label, s});
    place(*main, {lead, s, w - lead, h - s});
  };
  return {root, layout};
}

}  // namespace

MainGridScreenController::MainGridScreenController() : GridScreenController(NibName) {}
MainGridScreenController::MainGridScreenController(std::string nibName) : GridScreenController(std::move(nibName)) {}

// While this body runs, the outlets and overrides such as MainView still exist; in the base
// destructor they no longer do. The views go first, so their teardown can still reach the outlets.
MainGridScreenController::~MainGridScreenController() {
  TearDownViews();
  ReleaseDesignerOutlets();
}

void MainGridScreenController::ApplyTheme() {
  GridScreenController::ApplyTheme();
  auto application = QuarnLibApplication::Current();
  if (topView && application && application->Theme) UIHelper::StyleBarView(*topView);
}

void MainGridScreenController::AfterLayoutSubviews() {
  GridScreenController::AfterLayoutSubviews();
  // Safe areas exist from system version 11; before that the leading constant stays at its initial
  // 0.
  if (!mainViewLeadingConstraint || !Platform::Device::Current().CheckSystemVersion(11)) return;
  double inset = UIHelper::GetSafeAreaInsets().first;
  // Writes only a changed value, since this runs after a layout pass and a new constant can call
  // for another. An inset going from 0 to 44 is written once; the next pass finds 44 and stops.
  if (mainViewLeadingConstraint->Constant() != inset) mainViewLeadingConstraint->SetConstant(inset);
}

// Covers the same six outlets that Register declares, so an outlet added there needs a line here
// too.
void MainGridScreenController::ReleaseDesignerOutlets() {
  ViewDisposer::ReleaseOutlet(labelPager);
  ViewDisposer::ReleaseOutlet(labelWidthConstraint);
  ViewDisposer::ReleaseOutlet(mainView);
  ViewDisposer::ReleaseOutlet(mainViewLeadingConstraint);
  ViewDisposer::ReleaseOutlet(searchBar);
  ViewDisposer::ReleaseOutlet(topView);
}

void MainGridScreenController::Register(Platform::TypeRegistry& registry) {
  auto& entry = registry.Register<MainGridScreenController>(TypeName).WithFactory(
      [] { return std::make_shared<MainGridScreenController>(); });
  Outlet(entry, "labelPager", &MainGridScreenController::labelPager);
  Outlet(entry, "labelWidthConstraint", &MainGridScreenController::labelWidthConstraint);
  Outlet(entry, "mainView", &MainGridScreenController::mainView);
  Outlet(entry, "mainViewLeadingConstraint", &MainGridScreenController::mainViewLeadingConstraint);
  Outlet(entry, "searchBar", &MainGridScreenController::searchBar);
  Outlet(entry, "topView", &MainGridScreenController::topView);
  // An interface already registered under this name is kept, so calling Register again does not
  // replace it.
  if (!Platform::NibRegistry::Has(NibName)) Platform::NibRegistry::Register(NibName, BuildInterface);
}

}  // namespace QuarnLib

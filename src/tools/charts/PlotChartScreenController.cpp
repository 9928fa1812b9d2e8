/*
 * Shows one chart on a screen of its own. Register makes the type, its outlets and the interface
 * builder known; the builder lays out a root with one main view. On load the commands are created
 * first, then the action bar and the chart, which goes into the main view. Later layout passes
 * only move the main view's leading edge, and each appearance shows the action bar again without
 * rebuilding the chart.
 */
#include "tools/charts/PlotChartScreenController.h"

#include "platform/Device.h"
#include "platform/LayoutConstraint.h"
#include "platform/NavigationController.h"
#include "platform/NibRegistry.h"
#include "platform/Screen.h"
#include "platform/TypeRegistry.h"
#include "platform/chart/ChartView.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ViewDisposer.h"
#include "shell/nodes/CommandTable.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/theme/ThemedControls.h"
#include "shell/theme/UIHelper.h"
#include "tools/charts/ChartTexts.h"
#include "tools/charts/ChartViewBuilder.h"
#include "tools/charts/PlotChartCommands.h"

namespace QuarnLib {

namespace {

// Registers a setter that checks the type before storing. A null value is accepted and clears the
// member, while an object of another type throws instead of being stored as null.
template <class T>
void Outlet(Platform::TypeEntry& entry, const std::string& name, std::shared_ptr<T> PlotChartScreenController::*member) {
  entry.WithOutlet(name, [member, name](Platform::Object& self, const std::shared_ptr<Platform::Object>& value) {
    auto typed = std::dynamic_pointer_cast<T>(value);
    if (value && !typed) throw Platform::InvalidCast("the outlet " + name + " has another type");
    static_cast<PlotChartScreenController&>(self).*member = typed;
  });
}

// The interface: the main view fills the root, from its leading constraint.
Platform::NibInstance BuildInterface(const std::shared_ptr<Platform::Object>& owner) {
  const Platform::Rect bounds = Platform::Screen::Main().Bounds();
  auto root = std::make_shared<Platform::View>(bounds);
  auto main = std::make_shared<Platform::View>(Platform::Rect{0, 0, bounds.Width(), bounds.Height()});
  root->AddSubview(main);
  auto leading = main->LeadingAnchor().EqualTo(root->LeadingAnchor(), 0);
  Platform::NibRegistry::SetOutlet(*owner, "mainView", main);
  Platform::NibRegistry::SetOutlet(*owner, "mainViewLeadingConstraint", leading);
  // The layout function outlives this call, so it holds the main view weakly and does nothing once
  // that view is gone.
  std::weak_ptr<Platform::View> weakMain = main;
  auto layout = [weakMain, leading](Platform::Object&, Platform::View& view) {
    auto main = weakMain.lock();
    if (!main) return;
    // The width shrinks by the leading inset so that the right edge stays on the root's edge: an
    // inset of 44 in a root 800 wide gives a main view at 44 with width 756.
    const double lead = leading->Constant();
    const Platform::Rect frame{lead, 0, view.Bounds().Width() - lead, view.Bounds().Height()};
    if (!(main->Frame() == frame)) main->SetFrame(frame);
  };
  return {root, layout};
}

}  // namespace

PlotChartScreenController::PlotChartScreenController(std::shared_ptr<ChartDefinition> definition,
                                                     std::vector<std::shared_ptr<ChartPoint>> points,
                                                     std::vector<ResultColumn> columns)
    : OrientationScreenController(NibName),
      Definition(std::move(definition)),
      Points(std::move(points)),
      Columns(std::move(columns)) {}

PlotChartScreenController::~PlotChartScreenController() {
  // Called here because this class's members still exist at this point; they are already destroyed
  // when the base destructor runs.
  TearDownViews();
  ViewDisposer::ReleaseOutlet(mainView);
  ViewDisposer::ReleaseOutlet(mainViewLeadingConstraint);
}

void PlotChartScreenController::AfterViewDidLoad() {
  OrientationScreenController::AfterViewDidLoad();
  // Must come before BuildChartView, which hands Commands and ActionCodes to the action bar.
  CreateCommands();
  BuildChartView();
}

void PlotChartScreenController::AfterLayoutSubviews() {
  OrientationScreenController::AfterLayoutSubviews();
  // Before iOS 11 the constraint keeps the constant 0 it was built with, and the main view starts
  // at the root's edge.
  if (!mainViewLeadingConstraint || !Platform::Device::Current().CheckSystemVersion(11)) return;
  const double inset = UIHelper::GetSafeAreaInsets().first;
  // Written only when the inset differs, so a layout pass with nothing new leaves the constraint
  // alone.
  if (mainViewLeadingConstraint->Constant() != inset) mainViewLeadingConstraint->SetConstant(inset);
}

void PlotChartScreenController::AfterViewWillAppear() {
  OrientationScreenController::AfterViewWillAppear();
  ShowActionBar();
}

void PlotChartScreenController::ShowActionBar() {
  // The bar is created in BuildChartView, so an earlier call has nothing to show.
  if (!ActionBar) return;
  ActionBar->Show(Commands, *this, ActionCodes);
  for (const auto& item : ToolbarItems()) {
    auto button = std::dynamic_pointer_cast<ToolbarButton>(item);
    // The label is set after Show and again on every call, since it is put on the buttons that are
    // in the toolbar at that time.
    if (button && button->Code() == PlotChartCommands::SaveCode) button->SetLabel(PlotChartCommands::SaveLabel());
  }
}

void PlotChartScreenController::CreateCommands() {
  ActionCodes = {PlotChartCommands::CloseCode, PlotChartCommands::SaveCode};
  // This screen owns the commands, and they keep only a weak pointer back, so the two do not hold
  // each other alive.
  Commands = std::make_shared<PlotChartCommands>(SelfAs<PlotChartScreenController>());
}

void PlotChartScreenController::BuildChartView() {
  ActionBar = std::make_shared<CommandTable>();
  ShowActionBar();
  const Platform::Rect frame = mainView ? mainView->Bounds() : View()->Bounds();
  Chart = ChartViewBuilder::Build(*Definition, Points, Columns, frame);
  // Coverage is read just once, here, so it has to be set before the view loads; a later change
  // does not reach the subtitle.
  if (!Coverage.empty()) Chart->Subtitle = ChartTexts::Format("CoverageFormat", Coverage);
  // Lets the chart follow the main view when rotation or the safe area changes its size, as the
  // frame above is only the size at load.
  Chart->SetAutoresizingMask(Platform::Autoresizing::FlexibleWidth | Platform::Autoresizing::FlexibleHeight);
  if (mainView) mainView->AddSubview(Chart);
  if (QuarnLibApplication::Current() && QuarnLibApplication::Current()->Theme) UIHelper::StyleTint(*Chart);
  SetTitle(Definition->Name.value_or(""));
}

void PlotChartScreenController::ReturnToChart() {
  // An open popup covers this screen without being above it on the navigation stack, so closing it
  // is enough and the stack is left alone.
  if (OpenPopup()) {
    OpenPopup()->Close();
    return;
  }
  auto navigation = NavigationController();
  if (!navigation) return;
  const auto& stack = navigation->ViewControllers();
  // Pops only when another screen is on top; if the chart is already showing, nothing moves.
  if (!stack.empty() && stack.back().get() != this)
    navigation->PopToViewController(SelfAs<PlotChartScreenController>(), true);
}

void PlotChartScreenController::Register(Platform::TypeRegistry& registry) {
  auto& entry = registry.Register<PlotChartScreenController>(TypeName);
  Outlet(entry, "mainView", &PlotChartScreenController::mainView);
  Outlet(entry, "mainViewLeadingConstraint", &PlotChartScreenController::mainViewLeadingConstraint);
  // The check keeps a repeated call from registering the interface a second time.
  if (!Platform::NibRegistry::Has(NibName)) Platform::NibRegistry::Register(NibName, BuildInterface);
}

}  // namespace QuarnLib

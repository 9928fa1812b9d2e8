/*
 * Runs a typed query through the model of its host and shows the answer as text, with a button
 * that opens the result tables. BuildInterface creates the views and hands them over as named
 * outlets, which Register binds to the members; AfterViewDidLoad then wires the buttons and sets
 * the starting state. A run goes from RunQuery to the model's RunQuery and returns through
 * OnQueryCompleted, which keeps the answer in LastResponse for OpenResultTable. The left margins
 * live in three constraints that AfterLayoutSubviews updates and the layout closure reads.
 */
#include "tools/studio/QueryScreenController.h"

#include "model/Constants.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "platform/Button.h"
#include "platform/Device.h"
#include "platform/Errors.h"
#include "platform/Label.h"
#include "platform/LayoutConstraint.h"
#include "platform/NibRegistry.h"
#include "platform/Screen.h"
#include "platform/Switch.h"
#include "platform/TextView.h"
#include "platform/TypeRegistry.h"
#include "shell/app/AppUtil.h"
#include "shell/app/ViewDisposer.h"
#include "shell/screens/OutletBinding.h"
#include "shell/forms/KeyBoardNagivator.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/CommandTable.h"
#include "shell/screens/MultiTabScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/UIHelper.h"
#include "tools/ToolTexts.h"
#include "tools/studio/QueryStudioActions.h"
#include "tools/studio/SqlKeyBoardScreenController.h"

namespace QuarnLib {

namespace {

using Screen = QueryScreenController;

// Leaves an unchanged frame alone, so a repeated layout pass writes nothing.
void Place(Platform::View& view, const Platform::Rect& frame) {
  if (!(view.Frame() == frame)) view.SetFrame(frame);
}

// A bar on top (the no-rows switch), the query text, the answer caption and
// text, a bar below (Back, Run, Table). The three leading constraints give
// the margins of the texts and the caption.
Platform::NibInstance BuildInterface(const std::shared_ptr<Platform::Object>& owner) {
  const Platform::Rect bounds = Platform::Screen::Main().Bounds();
  auto root = std::make_shared<Platform::View>(bounds);
  // A tab page follows its host's content area.
  root->SetAutoresizingMask(Platform::Autoresizing::FlexibleWidth | Platform::Autoresizing::FlexibleHeight);
  auto top = std::make_shared<Platform::View>();
  auto caption = std::make_shared<Platform::Label>();
  auto toggle = std::make_shared<Platform::Switch>();
  auto query = std::make_shared<Platform::TextView>();
  auto resultCaption = std::make_shared<Platform::Label>();
  auto result = std::make_shared<Platform::TextView>();
  auto bottom = std::make_shared<Platform::View>();
  auto back = std::make_shared<Platform::Button>();
  auto run = std::make_shared<Platform::Button>();
  auto table = std::make_shared<Platform::Button>();
  // The driver names the two texts i1 and i2.
  query->SetTag(1);
  result->SetTag(2);
  top->AddSubview(caption);
  top->AddSubview(toggle);
  bottom->AddSubview(back);
  bottom->AddSubview(run);
  bottom->AddSubview(table);
  for (const auto& view : std::vector<std::shared_ptr<Platform::View>>{top, query, resultCaption, result, bottom})
    root->AddSubview(view);
  // These constraints carry the left margins as plain numbers: the layout closure below reads each
  // Constant and works out the frames itself.
  auto queryLeading = query->LeadingAnchor().EqualTo(root->LeadingAnchor(), 0);
  auto captionLeading = resultCaption->LeadingAnchor().EqualTo(root->LeadingAnchor(), Screen::ResultCaptionMargin);
  auto resultLeading = result->LeadingAnchor().EqualTo(root->LeadingAnchor(), 0);
  const std::pair<const char*, std::shared_ptr<Platform::Object>> outlets[] = {
      {"topBarView", top},           {"labelNonQuery", caption},  {"switchNonQuery", toggle},
      {"txtQuery", query},           {"labelResult", resultCaption}, {"txtResult", result},
      {"bottomBarView", bottom},     {"buttonBack", back},        {"buttonRun", run},
      {"buttonTable", table},        {"queryTextLeadingConstraint", queryLeading},
      {"resultLeadingConstraint", captionLeading}, {"resultTextLeadingConstraint", resultLeading}};
  // The names must match the ones bound in Register letter for letter, since they are the only
  // link between a view and its member.
  for (const auto& [name, view] : outlets) Platform::NibRegistry::SetOutlet(*owner, name, view);
  auto layout = [queryLeading, captionLeading, resultLeading](Platform::Object& self, Platform::View& view) {
    auto& screen = static_cast<Screen&>(self);
    // The views are reached through the screen's members, so a pass that comes after the outlets
    // are released stops here.
    if (!screen.txtQuery || !screen.txtResult || !screen.topBarView || !screen.bottomBarView) return;
    const double w = view.Bounds().Width(), h = view.Bounds().Height(), bar = Screen::BarHeight;
    // What is left for the two texts after both bars and the caption of height 22. If the height
    // is 600 and a bar 44, texts is 600 - 88 - 22 = 490 and half is 245. The maximum keeps a very
    // low view from giving negative heights.
    const double texts = std::max(0.0, h - 2 * bar - 22), half = texts / 2;
    Place(*screen.topBarView, {0, 0, w, bar});
    Place(*screen.labelNonQuery, {8, 7, 120, 30});
    Place(*screen.switchNonQuery, {130, 7, 51, 30});
    Place(*screen.txtQuery, {queryLeading->Constant(), bar, w - queryLeading->Constant(), half});
    Place(*screen.labelResult, {captionLeading->Constant(), bar + half, w - captionLeading->Constant(), 22});
    // Ends exactly where the bottom bar begins: with the same numbers it starts at 44 + 245 + 22 =
    // 311, and 311 + 245 = 556 = 600 - 44.
    Place(*screen.txtResult, {resultLeading->Constant(), bar + half + 22, w - resultLeading->Constant(), texts - half});
    Place(*screen.bottomBarView, {0, h - bar, w, bar});
    Place(*screen.buttonBack, {8, 7, 70, 30});
    // Centres a button of width 70: at width 320 it runs from 125 to 195. The Table button then
    // runs from 242 to 312, leaving the same 8 at the right that Back leaves at the left.
    Place(*screen.buttonRun, {w / 2 - 35, 7, 70, 30});
    Place(*screen.buttonTable, {w - 78, 7, 70, 30});
  };
  return {root, layout};
}

}  // namespace

// The navigation bar is off; the way back is the Back button of the bottom bar.
QueryScreenController::QueryScreenController() : TabScreenController(NibName) { ShowsNavigationBar = false; }

QueryScreenController::~QueryScreenController() {
  // The views are torn down while the outlets still refer to them; the outlets are released after
  // that.
  TearDownViews();
  ReleaseDesignerOutlets();
}

void QueryScreenController::ReleaseDesignerOutlets() {
  ViewDisposer::ReleaseOutlet(bottomBarView);
  ViewDisposer::ReleaseOutlet(buttonBack);
  ViewDisposer::ReleaseOutlet(buttonRun);
  ViewDisposer::ReleaseOutlet(buttonTable);
  ViewDisposer::ReleaseOutlet(labelNonQuery);
  ViewDisposer::ReleaseOutlet(labelResult);
  ViewDisposer::ReleaseOutlet(queryTextLeadingConstraint);
  ViewDisposer::ReleaseOutlet(resultLeadingConstraint);
  ViewDisposer::ReleaseOutlet(resultTextLeadingConstraint);
  ViewDisposer::ReleaseOutlet(switchNonQuery);
  ViewDisposer::ReleaseOutlet(topBarView);
  ViewDisposer::ReleaseOutlet(txtQuery);
  ViewDisposer::ReleaseOutlet(txtResult);
}

void QueryScreenController::Register(Platform::TypeRegistry& registry) {
  auto& entry = registry.Register<QueryScreenController>(TypeName, TabScreenController::TypeName).WithFactory([] {
    return std::make_shared<QueryScreenController>();
  });
  BindOutlet(entry, "bottomBarView", &Screen::bottomBarView);
  BindOutlet(entry, "buttonBack", &Screen::buttonBack);
  BindOutlet(entry, "buttonRun", &Screen::buttonRun);
  BindOutlet(entry, "buttonTable", &Screen::buttonTable);
  BindOutlet(entry, "labelNonQuery", &Screen::labelNonQuery);
  BindOutlet(entry, "labelResult", &Screen::labelResult);
  BindOutlet(entry, "queryTextLeadingConstraint", &Screen::queryTextLeadingConstraint);
  BindOutlet(entry, "resultLeadingConstraint", &Screen::resultLeadingConstraint);
  BindOutlet(entry, "resultTextLeadingConstraint", &Screen::resultTextLeadingConstraint);
  BindOutlet(entry, "switchNonQuery", &Screen::switchNonQuery);
  BindOutlet(entry, "topBarView", &Screen::topBarView);
  BindOutlet(entry, "txtQuery", &Screen::txtQuery);
  BindOutlet(entry, "txtResult", &Screen::txtResult);
  // Keeps an interface already registered under this name, so a second call of Register does not
  // replace it.
  if (!Platform::NibRegistry::Has(NibName)) Platform::NibRegistry::Register(NibName, BuildInterface);
}

// This accessor and the ones below tolerate a view that is not there: reading gives an empty text
// or false, and writing does nothing.
std::string QueryScreenController::QueryText() const { return txtQuery ? txtQuery->Text() : ""; }
void QueryScreenController::SetQueryText(const std::string& text) {
  if (txtQuery) txtQuery->SetText(text);
}
std::string QueryScreenController::ResultText() const { return txtResult ? txtResult->Text() : ""; }
void QueryScreenController::SetResultText(const std::string& text) {
  if (txtResult) txtResult->SetText(text);
}
bool QueryScreenController::NonQuery() const { return switchNonQuery && switchNonQuery->On(); }
void QueryScreenController::SetNonQuery(bool on) {
  if (switchNonQuery) switchNonQuery->SetOn(on);
}

// The screen whose model and node are used: the owner when this is a page inside another screen,
// otherwise the screen itself.
std::shared_ptr<BaseScreenController> QueryScreenController::Host() {
  if (auto owner = Owner()) return owner;
  return SelfAs<BaseScreenController>();
}

void QueryScreenController::RunQuery() {
  // Only a text of length zero is refused; one made of spaces goes to the model as typed.
  if (QueryText().empty()) {
    AlertHelper::ShowMessage(ToolTexts::QueryRequiredText(), true);
    return;
  }
  AppUtil::SafeInvoke([this] {
    QueryRequest request{QueryText(), NonQuery() ? TrueText : FalseText};
    // Hides the Table button before the run starts, so the previous answer cannot be opened while
    // the new one is pending.
    PrepareRun();
    auto host = Host();
    auto model = std::dynamic_pointer_cast<QueryStudioActions>(host->Data);
    if (!model) return;
    // A tab closed while its query runs drops the answer.
    std::weak_ptr<Screen> weak = SelfAs<Screen>();
    model->RunQuery(request, [weak](const ExecutionResult& result) {
      if (auto self = weak.lock()) self->OnQueryCompleted(result);
    });
  });
}

void QueryScreenController::GoBack() {
  AppUtil::SafeInvoke([this] { Host()->NavigateBack(""); });
}

void QueryScreenController::OpenResultTable() {
  AppUtil::SafeInvoke([this] {
    auto host = Host();
    if (!host->Data) throw Platform::InvalidOperation("The query has no model to keep its answer");
    // The answer must be on the model before the child opens, because the result grid takes its
    // tables from there. Without a model the opening fails with an error instead of showing an
    // empty grid.
    host->Data->DataObject = LastResponse;
    host->OpenChildNode(false);
  });
}

// Touches the two texts only; the kept answer and the Table button stay as they are.
void QueryScreenController::ClearTexts() {
  AppUtil::SafeInvoke([this] {
    SetQueryText("");
    SetResultText("");
  });
}

void QueryScreenController::ShowSqlKeyboard() {
  AppUtil::SafeInvoke([this] {
    if (!txtQuery || !Navigator) return;
    // The query takes the focus first, so that the keyboard switched below belongs to it.
    txtQuery->BecomeFirstResponder();
    const auto& keyboards = Navigator->KeyboardViews();
    // Key 0 is the first custom keyboard, and CustomKeyboards offers just one. The toggle below
    // uses KeyboardTagBase for the same keyboard.
    const auto shown = keyboards.find(0);
    // The navigator's button toggles: only a query not yet on the SQL keyboard is switched.
    if (shown == keyboards.end() || txtQuery->InputView() != shown->second)
      Navigator->ToggleKeyboard(KeyBoardNagivator::KeyboardTagBase);
  });
}

void QueryScreenController::PrepareRun() {
  if (txtQuery) txtQuery->ResignFirstResponder();
  if (buttonTable) buttonTable->SetHidden(true);
}

// Only ever shows the button: false leaves it as it is, and hiding is done by PrepareRun at the
// start of a run.
void QueryScreenController::ShowTableButton(bool show) {
  if (show && buttonTable) buttonTable->SetHidden(false);
}

void QueryScreenController::OnQueryCompleted(const ExecutionResult& result) {
  // Replaced by every result, even by an absent answer, so the Table button never opens the tables
  // of an earlier run.
  LastResponse = result.QueryAnswer;
  bool tables = false;
  if (LastResponse) {
    // A statement's bare count reads as what it is.
    const std::string message = LastResponse->Message.value_or("");
    // Three cases: a success without tables, say with the message 3, goes through StatementAnswer;
    // a success with tables shows its message unchanged and brings back the Table button; a
    // failure shows its message unchanged and leaves the button hidden. Without an answer the old
    // text stays.
    SetResultText(LastResponse->Success && LastResponse->Tables.empty() ? ToolTexts::StatementAnswer(message)
                                                                        : message);
    tables = LastResponse->Success && !LastResponse->Tables.empty();
  }
  ShowTableButton(tables);
}

// Both texts are kept as well as shown, so the call also works before the view exists;
// AfterViewDidLoad applies them then.
void QueryScreenController::SetPresetTexts(const std::string& first, const std::string& second) {
  PresetText1 = first;
  PresetText2 = second;
  // A screen already loaded takes them at once.
  if (IsViewLoaded()) {
    SetQueryText(first);
    SetResultText(second);
  }
}

// Only the query is listed; the answer text is read-only and takes no input.
std::vector<std::shared_ptr<Platform::TextInputView>> QueryScreenController::TextInputs() {
  if (!txtQuery) return {};
  return {txtQuery};
}

std::vector<CustomKeyboard> QueryScreenController::CustomKeyboards() {
  // The keyboard is tied to the method name of the Query command; at throws if the command table
  // has no such entry.
  return {{CommandTable::CommandMethods().at(ActionCode::Query), SqlKeyBoardScreenController::TypeName}};
}

std::shared_ptr<Platform::View> QueryScreenController::NavigationContainer() {
  throw Platform::NotSupported("The query screen has no navigation container");
}

void QueryScreenController::ApplyTheme() {
  TabScreenController::ApplyTheme();
  // Each view is tested because the theme may be applied while outlets are not set.
  for (const auto& button : {buttonRun, buttonBack, buttonTable})
    if (button) UIHelper::StyleButton(*button);
  for (const auto& label : {labelNonQuery, labelResult})
    if (label) UIHelper::StyleLabel(*label);
  for (const auto& bar : {bottomBarView, topBarView})
    if (bar) UIHelper::StyleBarView(*bar);
}

void QueryScreenController::AfterViewDidLoad() {
  TabScreenController::AfterViewDidLoad();
  std::weak_ptr<Screen> weak = SelfAs<Screen>();
  // Turns a member function into a button callback. It holds the screen weakly, since the screen
  // owns its buttons and a strong reference back would keep both alive forever.
  auto on = [weak](void (Screen::*action)()) {
    return [weak, action] {
      if (auto self = weak.lock()) ((*self).*action)();
    };
  };
  // From here on the outlets are used without a test, so the interface must have supplied all of
  // them before this step.
  buttonRun->AddTarget(on(&Screen::RunQuery), Platform::ControlEvent::TouchUpInside);
  buttonBack->AddTarget(on(&Screen::GoBack), Platform::ControlEvent::TouchUpInside);
  buttonTable->AddTarget(on(&Screen::OpenResultTable), Platform::ControlEvent::TouchUpInside);
  buttonRun->SetTitle(ToolTexts::QueryRunTitle());
  buttonBack->SetTitle(ToolTexts::QueryBackTitle());
  buttonTable->SetTitle(ToolTexts::QueryTableTitle());
  labelNonQuery->SetText(ToolTexts::NonQueryCaption());
  labelResult->SetText(ToolTexts::ResultCaption());
  // Until this line has run, ShowSqlKeyboard returns without doing anything.
  Navigator = KeyBoardNagivator::Create(SelfAs<Screen>(), false);
  // Autocorrection and automatic capitals would change the SQL while it is being typed.
  txtQuery->SetAutocorrectionType(Platform::TextAutocorrectionType::No);
  txtQuery->SetAutocapitalizationType(Platform::TextAutocapitalizationType::None);
  SetQueryText("");
  SetResultText("");
  txtResult->SetEditable(false);
  SetNonQuery(false);
  // There is no answer to open yet; a successful run with tables shows the button.
  buttonTable->SetHidden(true);
  // The preset texts come after the step above, which clears the texts.
  if (PresetText1) SetQueryText(*PresetText1);
  if (PresetText2) SetResultText(*PresetText2);
}

void QueryScreenController::AfterLayoutSubviews() {
  TabScreenController::AfterLayoutSubviews();
  // On older systems the margins keep the values they were built with: 0 for the texts and
  // ResultCaptionMargin for the caption.
  if (!Platform::Device::Current().CheckSystemVersion(11)) return;
  const double left = UIHelper::GetSafeAreaInsets().first;
  // Writes only a value that differs, so a layout pass with unchanged insets leaves the
  // constraints alone. With a left inset of 44, both texts start at 44 and the caption at 44 plus
  // ResultCaptionMargin.
  auto set = [](const std::shared_ptr<Platform::LayoutConstraint>& constraint, double value) {
    if (constraint && constraint->Constant() != value) constraint->SetConstant(value);
  };
  set(resultLeadingConstraint, left + ResultCaptionMargin);
  set(queryTextLeadingConstraint, left);
  set(resultTextLeadingConstraint, left);
}

}  // namespace QuarnLib

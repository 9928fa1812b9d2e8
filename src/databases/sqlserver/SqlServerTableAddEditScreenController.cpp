/*
 * Lays out the table designer's screen in code, binds its views to the controller by outlet name
 * and fills the two fields above the grid. The table field is prepared once the view has loaded.
 * The first LoadData then loads the grid's model and requests the schema names, whose answer
 * arrives in OnSchemasLoaded and leads on to the schema field. Both fields depend on Mode, which
 * is read from the model in Data: editing copies the names from the ancestors of Parent and locks
 * the fields, while a new table gets the default schema and a picker.
 */
#include "databases/sqlserver/SqlServerTableAddEditScreenController.h"

#include <nlohmann/json.hpp>

#include "databases/sqlserver/SchemaPickerModel.h"
#include "databases/sqlserver/SqlServerNodeNames.h"
#include "databases/sqlserver/SqlServerTableColumnsModel.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "model/protocol/SqlServerProtocol.h"
#include "records/ResultTable.h"
#include "model/validation/MessageTexts.h"
#include "platform/Errors.h"
#include "platform/Label.h"
#include "platform/NibRegistry.h"
#include "platform/PickerView.h"
#include "platform/Screen.h"
#include "platform/SearchBar.h"
#include "platform/TextField.h"
#include "platform/TypeRegistry.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ViewDisposer.h"
#include "shell/nodes/ActionCode.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

namespace {

using Screen = SqlServerTableAddEditScreenController;
namespace Col = SqlServerProtocol::Columns;

template <class T>
void Outlet(Platform::TypeEntry& entry, const std::string& name, std::shared_ptr<T> Screen::*member) {
  // The setter downcasts self without a check, so the entry has to be the one registered for this
  // controller type.
  entry.WithOutlet(name, [member, name](Platform::Object& self, const std::shared_ptr<Platform::Object>& value) {
    auto typed = std::dynamic_pointer_cast<T>(value);
    // A null value passes this test and clears the outlet; only an object of another type throws.
    if (value && !typed) throw Platform::InvalidCast("the outlet " + name + " has another type");
    static_cast<Screen&>(self).*member = typed;
  });
}

// One labelled field row of the top view.
struct FieldRow {
  std::shared_ptr<Platform::View> Row;
  std::shared_ptr<Platform::Label> Label;
  std::shared_ptr<Platform::TextField> Field;
};

// Shared by MakeRow and the layout closure, so that the first frames and the later ones agree.
constexpr double LabelWidth = 90;

// The field starts 8 past the label's right edge and ends 8 short of the row's. At width 320 the
// label covers 8 to 98 and the field starts at 106 with width 206, ending at 312.
FieldRow MakeRow(double top, double width, const std::string& title) {
  const double h = Screen::RowHeight;
  FieldRow row{std::make_shared<Platform::View>(Platform::Rect{0, top, width, h}),
               std::make_shared<Platform::Label>(Platform::Rect{8, 0, LabelWidth, h}),
               std::make_shared<Platform::TextField>(Platform::Rect{LabelWidth + 16, 0, width - LabelWidth - 24, h})};
  row.Label->SetText(title);
  row.Row->AddSubview(row.Label);
  row.Row->AddSubview(row.Field);
  return row;
}

// The interface: the table and schema rows on top, the search bar, then the
// main view that holds the grid.
Platform::NibInstance BuildInterface(const std::shared_ptr<Platform::Object>& owner) {
  // The main screen's bounds only give the starting frames; the layout closure below fits them to
  // the root view's real size.
  Platform::Rect bounds = Platform::Screen::Main().Bounds();
  const double width = bounds.Size.Width, h = Screen::RowHeight;
  auto root = std::make_shared<Platform::View>(bounds);
  auto top = std::make_shared<Platform::View>(Platform::Rect{0, 0, width, 2 * h});
  FieldRow table = MakeRow(0, width, MessageTexts::TableLabelTitle().value_or(""));
  FieldRow schema = MakeRow(h, width, MessageTexts::SchemaLabelTitle().value_or(""));
  table.Field->SetPlaceholder(MessageTexts::TableNamePlaceholder().value_or(""));
  auto search = std::make_shared<Platform::SearchBar>(Platform::Rect{0, 2 * h, width, h});
  auto main = std::make_shared<Platform::View>(Platform::Rect{0, 3 * h, width, bounds.Size.Height - 3 * h});
  top->AddSubview(table.Row);
  top->AddSubview(schema.Row);
  root->AddSubview(top);
  root->AddSubview(search);
  root->AddSubview(main);
  // These names have to match the ones Register passes to Outlet, since the views reach the
  // owner's members by name.
  const std::pair<const char*, std::shared_ptr<Platform::Object>> outlets[] = {
      {"lblSchema", schema.Label}, {"lblTable", table.Label}, {"mainView", main},
      {"schemaView", schema.Row},  {"searchBar", search},     {"tableView", table.Row},
      {"topView", top},            {"txtSchema", schema.Field}, {"txtTable", table.Field}};
  for (const auto& [name, view] : outlets) Platform::NibRegistry::SetOutlet(*owner, name, view);
  // The layout closure holds the views weakly, so it doesn't keep them alive once the screen has
  // let them go; place skips those already gone. The labels are absent because their frames don't
  // depend on the width.
  std::weak_ptr<Platform::View> weakTop = top, weakTable = table.Row, weakSchema = schema.Row, weakSearch = search,
                                weakMain = main;
  std::weak_ptr<Platform::TextField> tableField = table.Field, schemaField = schema.Field;
  auto layout = [=](Platform::Object&, Platform::View& view) {
    auto place = [](const auto& weak, const Platform::Rect& frame) {
      // An unchanged frame is not set again, so a pass at the same size touches no view.
      if (auto v = weak.lock(); v && !(v->Frame() == frame)) v->SetFrame(frame);
    };
    const double w = view.Bounds().Size.Width, height = view.Bounds().Size.Height;
    // Clamped because a view narrower than 114 would give a negative width: at 100 the sum is -14,
    // and the field gets 0.
    const Platform::Rect field{LabelWidth + 16, 0, std::max(0.0, w - LabelWidth - 24), h};
    place(weakTop, {0, 0, w, 2 * h});
    place(weakTable, {0, 0, w, h});
    place(weakSchema, {0, h, w, h});
    place(tableField, field);
    place(schemaField, field);
    place(weakSearch, {0, 2 * h, w, h});
    // The three rows above take 132, so a view 100 high leaves the grid 0 rather than -32.
    place(weakMain, {0, 3 * h, w, std::max(0.0, height - 3 * h)});
  };
  return {root, layout};
}

}  // namespace

SqlServerTableAddEditScreenController::SqlServerTableAddEditScreenController() : GridScreenController(NibName) {}

// TearDownViews runs first, while the outlets are still held and virtual calls still reach this
// class's overrides, such as MainView. In the base destructor they no longer would.
SqlServerTableAddEditScreenController::~SqlServerTableAddEditScreenController() {
  TearDownViews();
  ReleaseDesignerOutlets();
}

std::vector<std::shared_ptr<Platform::TextInputView>> Screen::TextInputs() {
  std::vector<std::shared_ptr<Platform::TextInputView>> inputs;
  for (const auto& field : {txtSchema, txtTable})
    if (field) inputs.push_back(field);
  return inputs;
}

// Without its outlet a field reads as empty text, and the matching setter drops the new value.
std::string Screen::TableName() const { return txtTable ? txtTable->Text() : std::string(); }
void Screen::SetTableName(const std::string& name) {
  if (txtTable) txtTable->SetText(name);
}
std::string Screen::SchemaName() const { return txtSchema ? txtSchema->Text() : std::string(); }
void Screen::SetSchemaName(const std::string& name) {
  if (txtSchema) txtSchema->SetText(name);
}

// Gives None when Data is absent or holds another model, and the Prepare methods then take their
// path for a new table.
int32_t Screen::Mode() const {
  auto model = std::dynamic_pointer_cast<SqlServerTableColumnsModel>(Data);
  return model ? model->DesignerMode() : ActionCode::None;
}

void Screen::ApplyTheme() {
  GridScreenController::ApplyTheme();
  auto application = QuarnLibApplication::Current();
  if (!application || !application->Theme) return;
  for (const auto& view : {topView, schemaView, tableView})
    if (view) UIHelper::StyleBarView(*view);
  for (const auto& label : {lblSchema, lblTable})
    if (label) UIHelper::StyleLabel(*label);
  for (const auto& field : {txtSchema, txtTable})
    if (field) UIHelper::StyleTextField(*field);
}

void Screen::AfterViewDidLoad() {
  GridScreenController::AfterViewDidLoad();
  PrepareTableField();
}

void Screen::PrepareTableField() {
  auto model = std::dynamic_pointer_cast<SqlServerTableColumnsModel>(Data);
  // The name comes from the table's node among the ancestors, not from loaded data, so it can be
  // shown before LoadData has run. A value that isn't text shows as empty.
  if (Mode() == ActionCode::Edit && model && txtTable) {
    Platform::Value name =
        model->GetAncestorValue(SqlServerNodes::TableListNode, std::string(Col::TableName), Parent);
    txtTable->SetText(name.is_string() ? name.get<std::string>() : std::string());
    txtTable->SetEnabled(false);
  }
  // Runs for a new table too, because the model's title also depends on the mode.
  UpdateTitle();
}

void Screen::LoadData() {
  try {
    // An empty DataObject marks the first load. As long as it stays empty, a further call loads
    // again instead of redrawing.
    if (Data && !Data->DataObject) {
      Data->Load(Parent);
      LoadSchemas();
    } else {
      DataLoaded();
    }
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

void Screen::LoadSchemas() {
  // A list that arrived with no rows still counts as present, so it isn't requested again.
  if (SchemaList || !Data) return;
  Platform::Value database = Data->GetAncestorValue(SqlServerNodes::DatabaseListNode, std::string(Col::Database), Parent);
  Platform::Value options = {{"PageSize", -1}};
  auto command = BridgeCommand::CreateTokenQueryCommand(
      std::string(SqlServerProtocol::Types::Schemas), std::string(SqlServerProtocol::Methods::Schemas),
      {database.is_string() ? database : Platform::Value()}, options, false);
  // The request holds the screen weakly: if the screen is closed before the answer comes, the
  // answer is dropped. shared_from_this needs a shared_ptr owner, which the factory in Register
  // provides.
  std::weak_ptr<Screen> weak = std::static_pointer_cast<Screen>(shared_from_this());
  command->SetCallbacks(weak, [weak](const ExecutionResult& result) {
    if (auto self = weak.lock()) self->OnSchemasLoaded(result);
  });
  RequestExecutor::Execute(command);
}

void Screen::OnSchemasLoaded(const ExecutionResult& result) {
  const auto& answer = result.QueryAnswer;
  // A failed answer, or one with no table, leaves SchemaList absent, so a later LoadSchemas call
  // can ask again.
  if (!answer || !answer->Success || answer->Tables.empty()) return;
  const QuarnLib::ResultTable& table = answer->Tables.front();
  SchemaList.emplace();
  for (const auto& row : table.Rows) {
    const Platform::Value* name = table.GetValue(row, std::string(Col::NameColumn));
    // A name that isn't text is kept as an empty entry, so the list has one entry per row.
    SchemaList->push_back(name && name->is_string() ? name->get<std::string>() : std::string());
  }
  // Must follow the filling of the list, because the picker's model is given a copy of it.
  PrepareSchemaField();
}

void Screen::PrepareSchemaField() {
  if (!txtSchema) return;
  if (Mode() == ActionCode::Edit) {
    Platform::Value schema =
        Data ? Data->GetAncestorValue(SqlServerNodes::TableListNode, std::string(Col::Schema), Parent) : nullptr;
    txtSchema->SetText(schema.is_string() ? schema.get<std::string>() : std::string());
    txtSchema->SetEnabled(false);
    return;
  }
  // Each call for a new table resets the text to the default schema, whether or not the list
  // contains it; the picker from an earlier call is kept.
  txtSchema->SetText(DefaultSchema);
  if (SchemaPicker) return;
  SchemaPicker = std::make_shared<Platform::PickerView>();
  auto model = std::make_shared<SchemaPickerModel>(SchemaList.value_or(std::vector<std::string>{}), txtSchema);
  SchemaPicker->SetDataSource(model);
  SchemaPicker->SetDelegate(model);
  txtSchema->SetInputView(SchemaPicker);
}

void Screen::ReleaseDesignerOutlets() {
  ViewDisposer::ReleaseOutlet(lblSchema);
  ViewDisposer::ReleaseOutlet(lblTable);
  ViewDisposer::ReleaseOutlet(mainView);
  ViewDisposer::ReleaseOutlet(schemaView);
  ViewDisposer::ReleaseOutlet(searchBar);
  ViewDisposer::ReleaseOutlet(tableView);
  ViewDisposer::ReleaseOutlet(topView);
  ViewDisposer::ReleaseOutlet(txtSchema);
  ViewDisposer::ReleaseOutlet(txtTable);
}

// A new outlet needs an entry here, in BuildInterface's table and in ReleaseDesignerOutlets.
void Screen::Register(Platform::TypeRegistry& registry) {
  auto& entry = registry.Register<Screen>(TypeName).WithFactory([] {
    return std::make_shared<Screen>();
  });
  Outlet(entry, "lblSchema", &Screen::lblSchema);
  Outlet(entry, "lblTable", &Screen::lblTable);
  Outlet(entry, "mainView", &Screen::mainView);
  Outlet(entry, "schemaView", &Screen::schemaView);
  Outlet(entry, "searchBar", &Screen::searchBar);
  Outlet(entry, "tableView", &Screen::tableView);
  Outlet(entry, "topView", &Screen::topView);
  Outlet(entry, "txtSchema", &Screen::txtSchema);
  Outlet(entry, "txtTable", &Screen::txtTable);
  // The constructor hands NibName to the base class, so the builder has to be registered before a
  // screen loads its interface. A repeated call keeps the builder already there.
  if (!Platform::NibRegistry::Has(NibName)) Platform::NibRegistry::Register(NibName, BuildInterface);
}

}  // namespace QuarnLib

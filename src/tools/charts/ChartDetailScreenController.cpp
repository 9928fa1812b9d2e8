/*
 * Builds the form for a chart definition and checks the definition's values. The constructor takes
 * the columns from the rows behind the owner screen and turns them, with the fixed name lists,
 * into picker options. Validate later asks the owner for the table, the database kind and whether
 * this is an edit. Both paths depend on ShowsQueryResult, because a query result screen holds the
 * rows itself while for another owner they are looked up on its parent.
 */
#include "tools/charts/ChartDetailScreenController.h"

#include "records/ChildParameter.h"
#include "records/FormFieldType.h"
#include "records/ResultTable.h"
#include "model/store/ChartDefinition.h"
#include "model/validation/ChartValidator.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "tools/charts/ChartListModel.h"
#include "tools/charts/ChartNames.h"
#include "tools/charts/ChartTexts.h"

namespace QuarnLib {

namespace {

template <class Names>
std::vector<Platform::Value> Options(const Names& names) {
  std::vector<Platform::Value> options;
  for (const auto& name : names) options.emplace_back(std::string(name));
  return options;
}

DetailItemPtr Picker(const std::string& key, const std::string& titleKey, std::vector<Platform::Value> options) {
  auto item = std::make_shared<DetailItem>(DetailItemKind::ListChoice, key, ChartTexts::Get(titleKey));
  item->Options = std::move(options);
  return item;
}

DetailItemPtr Header(const std::string& titleKey) {
  return std::make_shared<DetailItem>(DetailItemKind::Header, "", ChartTexts::Get(titleKey));
}

}  // namespace

ChartDetailScreenController::ChartDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : DetailScreenController(owner) {
  TitleText = ChartTexts::Get("FormTitle");
  // Without an owner or rows the column list is empty: the X picker then has no entries and the Y
  // pickers just the empty one.
  auto data = owner ? OwnerData(*owner) : nullptr;
  const std::vector<ResultColumn> columns = data ? data->Columns : std::vector<ResultColumn>{};
  // The keys carry the names of definition fields that ChartDataBuilder reads, such as XColumn and
  // DateGrouping.
  Items = {
      Header("ChartSectionTitle"),
      std::make_shared<DetailItem>(DetailItemKind::Text, "Name", ChartTexts::Get("NameLabel")),
      Picker("ChartType", "TypeLabel", ChartTypeOptions()),
      Picker("ChartOption", "PlacementLabel", PlacementOptions()),
      Header("CategorySectionTitle"),
      Picker("XColumn", "ColumnLabel", XColumnOptions(columns)),
      Picker("DateGrouping", "GroupingLabel", GroupingOptions()),
      Header("ValuesSectionTitle"),
      Picker("YColumn1", "FirstValueLabel", YColumnOptions(columns)),
      Picker("YColumn2", "SecondValueLabel", YColumnOptions(columns)),
      Picker("YColumn3", "ThirdValueLabel", YColumnOptions(columns)),
      Picker("Aggregate", "AggregateLabel", AggregateOptions()),
  };
}

std::vector<Platform::Value> ChartDetailScreenController::ChartTypeOptions() { return Options(ChartNames::ChartTypes); }
std::vector<Platform::Value> ChartDetailScreenController::PlacementOptions() { return Options(ChartNames::Placements); }
std::vector<Platform::Value> ChartDetailScreenController::GroupingOptions() {
  return Options(ChartNames::OfferedGroupings);
}
std::vector<Platform::Value> ChartDetailScreenController::AggregateOptions() {
  return Options(ChartNames::OfferedAggregates);
}

std::vector<Platform::Value> ChartDetailScreenController::XColumnOptions(const std::vector<ResultColumn>& columns) {
  std::vector<Platform::Value> options;
  for (const auto& column : columns) options.emplace_back(column.Name.value_or(""));
  return options;
}

// Columns Id (number), City (text) and Total (number) give "", "Id" and "Total". ChartDataBuilder
// skips a Y column with an empty name, which is what makes the empty entry mean no column.
std::vector<Platform::Value> ChartDetailScreenController::YColumnOptions(const std::vector<ResultColumn>& columns) {
  std::vector<Platform::Value> options{std::string()};
  for (const auto& column : columns)
    if (column.TypeName == FormFieldType::Number) options.emplace_back(column.Name.value_or(""));
  return options;
}

// Goes by the node's name; an owner without a node counts as not showing a query result.
bool ChartDetailScreenController::ShowsQueryResult(const BaseScreenController& owner) {
  return owner.Node && owner.Node->Name == NodeNames::ObjectResultNode;
}

std::shared_ptr<ResultTable> ChartDetailScreenController::OwnerData(const BaseScreenController& owner) {
  std::shared_ptr<BaseListModel> model = owner.Data;
  // The parent's data is held weakly and may be of another type; in either case the model ends up
  // null and so does the result.
  if (!ShowsQueryResult(owner))
    model = owner.Parent ? std::dynamic_pointer_cast<BaseListModel>(owner.Parent->Data.lock()) : nullptr;
  return model ? model->ResultTable : nullptr;
}

bool ChartDetailScreenController::Validate(const std::shared_ptr<Platform::Object>& item) {
  auto chart = Platform::CheckedCast<ChartDefinition>(item);
  auto owner = Owner();
  // With no chart or no owner the form is refused without a message.
  if (!chart || !owner) return false;
  std::optional<std::string> table;
  bool isEdit = false;
  if (ShowsQueryResult(*owner)) {
    // A query result's chart is stored with the table its form was opened
    // for; once stored, saving again edits it.
    table = chart->TableName;
    isEdit = chart->Id != 0;
  } else {
    // The table name comes from the owner's chart list; with another kind of model the validator
    // gets no table name.
    auto list = std::dynamic_pointer_cast<ChartListModel>(owner->Data);
    table = list ? list->TableName() : std::nullopt;
    // The owner's action decides here, not the chart's Id.
    isEdit = owner->ActionCode == ActionCode::Edit;
  }
  const auto messages = ChartValidator::Validate(*chart, owner->GetDatabaseKind(), table, isEdit);
  if (messages.empty()) return true;
  AlertHelper::ShowMessages(messages, false);
  return false;
}

void ChartDetailScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<ChartDetailScreenController>(TypeName, DetailScreenController::TypeName)
      .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
        // The factory takes an owner because the constructor reads the owner's columns.
        return std::make_shared<ChartDetailScreenController>(Platform::CheckedCast<BaseScreenController>(owner));
      });
}

}  // namespace QuarnLib

#include "databases/sqlserver/SqlServerTableColumnsModel.h"

#include <nlohmann/json.hpp>

#include "databases/sqlserver/SqlServerNodeNames.h"
#include "databases/catalog/NodeQuery.h"
#include "databases/sqlserver/SqlServerTableAddEditScreenController.h"
#include "model/Constants.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "model/protocol/SqlServerProtocol.h"
#include "records/AnswerValue.h"
#include "records/ChildParameter.h"
#include "records/ColumnDefinition.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/TextCompare.h"
#include "platform/Errors.h"
#include "platform/Record.h"
#include "platform/ValueConvert.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "tools/TableDataExtensions.h"

namespace QuarnLib {

namespace {

namespace N = SqlServerNodes;
namespace Col = SqlServerProtocol::Columns;
namespace Cell = SqlServerProtocol::ColumnCells;

std::string Text(const Platform::Value& value) {
  if (value.is_null()) return {};
  return value.is_string() ? value.get<std::string>() : value.dump();
}

int32_t Number(const Platform::Value* value) {
  if (!value || value->is_null()) return 0;
  try {
    return value->is_string() ? static_cast<int32_t>(std::stol(value->get<std::string>())) : Platform::ToInt32(*value);
  } catch (const std::exception&) {
    return 0;
  }
}

Platform::Value Flag(bool on) { return std::string(on ? Cell::TrueFlag : Cell::FalseFlag); }

Platform::Value OptionalText(const std::optional<std::string>& text) {
  return text ? Platform::Value(*text) : Platform::Value();
}

}  // namespace

std::shared_ptr<SqlServerTableAddEditScreenController> SqlServerTableColumnsModel::TableScreen() const {
  return std::dynamic_pointer_cast<SqlServerTableAddEditScreenController>(Screen());
}

int32_t SqlServerTableColumnsModel::DesignerMode() const { return TableDataExtensions::OpenerActionCode(*this); }

std::optional<std::string> SqlServerTableColumnsModel::TextOn(const std::string& node, std::string_view column) {
  auto screen = Screen();
  Platform::Value value = GetAncestorValue(node, std::string(column), screen ? screen->Parent : nullptr);
  if (value.is_null()) return std::nullopt;
  return Text(value);
}

std::optional<std::string> SqlServerTableColumnsModel::Title() {
  return DesignerMode() == ActionCode::Edit ? MessageTexts::SqlServerEditTableTitle()
                                            : MessageTexts::SqlServerNewTableTitle();
}

void SqlServerTableColumnsModel::Load(const std::shared_ptr<ChildParameter>& parent) {
  edited_ = false;
  NodeQuery::Run(*this, parent, CommandParameters());
}

std::vector<Platform::Value> SqlServerTableColumnsModel::CommandParameters() {
  auto database = GetAncestorValue(N::DatabaseListNode, std::string(Col::Database),
                                   Screen() ? Screen()->Parent : nullptr);
  std::string table, schema;
  if (DesignerMode() == ActionCode::Edit) {
    table = TextOn(N::TableListNode, Col::TableName).value_or("");
    schema = TextOn(N::TableListNode, Col::Schema).value_or("");
  }
  return {table, schema, database.is_string() ? database : Platform::Value()};
}

const std::vector<std::string>& SqlServerTableColumnsModel::GetDataTypeNames() {
  if (DataTypeNames) return *DataTypeNames;
  DataTypeNames.emplace();
  auto command = BridgeCommand::CreateTokenInvokeCommand(std::string(SqlServerProtocol::Types::Browser),
                                                         std::string(SqlServerProtocol::Methods::DataTypeNames),
                                                         {}, true);
  command->Observer = Screen();
  auto result = RequestExecutor::Execute(command);
  if (result && result->InvokeAnswer && result->InvokeAnswer->Success && result->InvokeAnswer->Data)
    for (const auto& item : *result->InvokeAnswer->Data) DataTypeNames->push_back(Text(item));
  auto screen = Screen();
  if (screen && screen->ActionCode == ActionCode::Edit) {
    // The edited column's own type stays choosable.
    auto type = TextOn(N::TableDesignNode, Cell::DataType);
    if (type && !type->empty()) {
      bool listed = false;
      for (const auto& name : *DataTypeNames) listed = listed || EqualsIgnoringCase(std::string_view(name), std::string_view(*type));
      if (!listed) DataTypeNames->push_back(*type);
    }
  }
  return *DataTypeNames;
}

std::vector<std::shared_ptr<ResultRow>> SqlServerTableColumnsModel::ColumnRows() const {
  std::vector<std::shared_ptr<ResultRow>> rows;
  if (Rows())
    for (const auto& row : *Rows()) rows.push_back(Platform::CheckedCast<ResultRow>(row));
  return rows;
}

bool SqlServerTableColumnsModel::DeleteItem() {
  auto screen = Screen();
  if (!screen || screen->SelectedIndex < 0 || screen->SelectedIndex >= Count()) return false;
  auto selected = GetItem(screen->SelectedIndex);
  std::vector<ObjectPtr> rows;
  for (const auto& row : Rows().value_or(std::vector<ObjectPtr>{}))
    if (row != selected) rows.push_back(row);
  SetRows(std::move(rows));
  edited_ = true;
  return true;
}

std::shared_ptr<ColumnDefinition> SqlServerTableColumnsModel::DefinitionOf(const ResultRow& row) const {
  auto definition = std::make_shared<ColumnDefinition>();
  if (!ResultTable) return definition;
  auto value = [&](std::string_view name) { return ResultTable->GetValue(row, std::string(name)); };
  auto text = [&](std::string_view name) -> std::optional<std::string> {
    const Platform::Value* found = value(name);
    if (!found || found->is_null()) return std::nullopt;
    return Text(*found);
  };
  auto flag = [&](std::string_view name) { return EqualsIgnoringCase(std::string_view(text(name).value_or("")), Cell::TrueFlag); };
  definition->Name = text(Cell::NameColumn);
  definition->DataType = text(Cell::DataType);
  definition->Length = Number(value(Cell::Length));
  definition->Precision = Number(value(Cell::Precision));
  definition->Scale = Number(value(Cell::Scale));
  definition->OptionA = flag(Cell::AllowNull);
  definition->OptionB = flag(Cell::Identity);
  definition->OptionC = flag(Cell::PrimaryKey);
  definition->ExtraText = text(Cell::Default);
  return definition;
}

void SqlServerTableColumnsModel::OnAdd() {
  if (auto grid = TableDataExtensions::GridScreen(*this)) grid->ShowDetail(std::make_shared<ColumnDefinition>(), false);
}

void SqlServerTableColumnsModel::OnEdit() {
  auto grid = TableDataExtensions::GridScreen(*this);
  if (!grid || grid->SelectedIndex < 0 || grid->SelectedIndex >= Count()) return;
  grid->ShowDetail(DefinitionOf(*Platform::CheckedCast<ResultRow>(GetItem(grid->SelectedIndex))), false);
}

bool SqlServerTableColumnsModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  auto definition = Platform::CheckedCast<ColumnDefinition>(item);
  auto screen = Screen();
  if (!definition || !screen) return false;
  if (!ResultTable) ResultTable = std::make_shared<QuarnLib::ResultTable>();
  std::shared_ptr<ResultRow> target;
  std::vector<ObjectPtr> rows = Rows().value_or(std::vector<ObjectPtr>{});
  if (screen->ActionCode == ActionCode::Add) {
    target = std::make_shared<ResultRow>();
    target->Index = static_cast<int32_t>(rows.size()) + 1;
    rows.push_back(target);
  } else {
    if (screen->SelectedIndex < 0 || screen->SelectedIndex >= Count()) return false;
    target = Platform::CheckedCast<ResultRow>(GetItem(screen->SelectedIndex));
  }
  auto& columns = ResultTable->Columns;
  target->SetValue(std::string(Cell::NameColumn), OptionalText(definition->Name), columns);
  target->SetValue(std::string(Cell::DataType), OptionalText(definition->DataType), columns);
  target->SetValue(std::string(Cell::Length), definition->Length, columns);
  target->SetValue(std::string(Cell::Precision), definition->Precision, columns);
  target->SetValue(std::string(Cell::Scale), definition->Scale, columns);
  target->SetValue(std::string(Cell::AllowNull), Flag(definition->OptionA), columns);
  target->SetValue(std::string(Cell::PrimaryKey), Flag(definition->OptionC), columns);
  target->SetValue(std::string(Cell::Identity), Flag(definition->OptionB), columns);
  target->SetValue(std::string(Cell::Default), OptionalText(definition->ExtraText), columns);
  SetRows(std::move(rows));
  edited_ = true;
  return true;
}

void SqlServerTableColumnsModel::SaveTable() {
  auto designer = TableScreen();
  const std::string tableName = designer ? designer->TableName() : std::string();
  std::vector<std::string> messages;
  if (tableName.empty()) messages.push_back(MessageTexts::TableNameRequiredText().value_or(""));
  if (Count() == 0) messages.push_back(MessageTexts::NoColumnsText().value_or(""));
  if (!messages.empty()) {
    AlertHelper::ShowMessages(messages, true);
    return;
  }
  const int32_t mode = DesignerMode();
  // Only a new or an existing table is saved.
  if (mode != ActionCode::Add && mode != ActionCode::Edit) return;
  QuarnLib::ResultTable table = ResultTable ? *ResultTable : QuarnLib::ResultTable();
  table.Rows.clear();
  for (const auto& row : ColumnRows()) table.Rows.push_back(*row);
  std::vector<Platform::Value> parameters = {tableName, designer->SchemaName(),
                                             TextOn(N::DatabaseListNode, Col::Database).value_or(""),
                                             Platform::ToJson(table), std::string(TrueText)};
  auto method = mode == ActionCode::Add ? SqlServerProtocol::Methods::CreateTable : SqlServerProtocol::Methods::AlterTable;
  auto command = BridgeCommand::CreateTokenInvokeCommand(std::string(SqlServerProtocol::Types::Browser),
                                                         std::string(method), std::move(parameters), false);
  std::weak_ptr<SqlServerTableColumnsModel> weak =
      std::static_pointer_cast<SqlServerTableColumnsModel>(shared_from_this());
  command->SetCallbacks(Screen(), [weak](const ExecutionResult& result) {
    auto self = weak.lock();
    const auto& answer = result.InvokeAnswer;
    if (!self || !answer || !answer->Success || !answer->Data || answer->Data->empty()) return;
    self->edited_ = false;
    self->LastAnswer = std::make_shared<AnswerValue>(Text(answer->Data->front()));
    if (auto screen = self->Screen()) screen->Reload();
  });
  RequestExecutor::Execute(command);
}

void SqlServerTableColumnsModel::OnCode3() { TableDataExtensions::ConfirmDeleteRow(*this); }

void SqlServerTableColumnsModel::OnCode4() {
  // The designer loads its columns only while it holds no answer (coming
  // back from the column form keeps the edits), so the answer goes first.
  std::weak_ptr<SqlServerTableColumnsModel> weak =
      std::static_pointer_cast<SqlServerTableColumnsModel>(shared_from_this());
  auto reread = [weak] {
    auto self = weak.lock();
    auto grid = self ? TableDataExtensions::GridScreen(*self) : nullptr;
    if (!grid) return;
    self->DataObject.reset();
    grid->ReloadData();
  };
  if (!edited_) return reread();
  AlertHelper::Confirm(MessageTexts::DesignReloadTitle().value_or(""), MessageTexts::DesignReloadText().value_or(""),
                       MessageTexts::DesignReloadConfirmText().value_or(""),
                       MessageTexts::DesignReloadCancelText().value_or(""), reread);
}

}  // namespace QuarnLib

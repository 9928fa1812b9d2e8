// A table's paged rows, its condition lists, its form fields and the record
// form, on a phone and on a pad, through the real shell, data tools and
// in-process bridge dispatcher. The bridge side is a small table served by
// operations of this test (paging, filter and sort are the dispatcher's
// own), and a stand-in of the kind's command class that sends row
// statements to an operation that records them or refuses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/Constants.h"
#include "model/RowMap.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/HttpTransport.h"
#include "model/protocol/RequestExecutor.h"
#include "records/ChildParameter.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/FilterCondition.h"
#include "records/FormFieldType.h"
#include "records/QueryResultSet.h"
#include "records/ResultTable.h"
#include "records/SortCondition.h"
#include "model/store/AppSettings.h"
#include "model/store/FormField.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/NavigationController.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataTable.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/forms/DetailItem.h"
#include "shell/lists/StatementRunner.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/theme/TextTable.h"
#include "support/FormsDriverTest.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/FieldValues.h"
#include "tools/tabledata/FilterDetailScreenController.h"
#include "tools/tabledata/FilterListModel.h"
#include "tools/tabledata/FormFieldDetailScreenController.h"
#include "tools/tabledata/FormFieldListModel.h"
#include "tools/tabledata/SortListModel.h"
#include "tools/tabledata/TableColumnQuery.h"
#include "tools/tabledata/TableDataModel.h"
#include "tools/tabledata/TableDataTexts.h"
#include "tools/tabledata/TableRowDetailScreenController.h"

using namespace QuarnLib;
using Tables = TableDataExtensions;

namespace {

constexpr const char* BridgeType = "TableDataTest";
constexpr const char* RowsNode = "TableDataTestRowsNode";
constexpr int RowCount = 45;
constexpr int PageSize = 10;

// What the bridge side serves and what it was sent.
struct Served {
  std::mutex Lock;
  int RowQueries = 0;
  bool FailRows = false;
  std::vector<Platform::Value> RowParameters;
  std::vector<Platform::Value> ColumnParameters;
  std::vector<std::string> Statements;
  // The count queries, and the number of rows each answers.
  std::vector<std::string> Counts;
  Platform::Value KeyRows = 1;
};

Served& Bridge() {
  static Served served;
  return served;
}

// Orders: Id, Name, Amount; names run "n00".."n44", amounts 0, 5, 10, ...
std::shared_ptr<Platform::DataTable> Orders() {
  auto table = std::make_shared<Platform::DataTable>("orders");
  table->Columns().Add("Id", Platform::DataType::Int32());
  table->Columns().Add("Name");
  table->Columns().Add("Amount", Platform::DataType::Int32());
  for (int i = 0; i < RowCount; ++i)
    table->AddRow({int64_t{i}, fmt::format("n{:02}", i), int64_t{i * 5}});
  table->AcceptChanges();
  return table;
}

std::shared_ptr<Platform::DataTable> OneColumn(const std::string& column, const std::vector<std::string>& values) {
  auto table = std::make_shared<Platform::DataTable>(column);
  table->Columns().Add(column);
  for (const auto& value : values) table->AddRow({value});
  table->AcceptChanges();
  return table;
}

void RegisterOperations() {
  auto& operations = Platform::BridgeOperationRegistry::Default();
  operations.Clear();
  using Args = std::vector<Platform::Value>;
  operations.RegisterObject(BridgeType, "Databases", -1, [](const Args&) { return OneColumn("datname", {"shop"}); });
  operations.RegisterObject(BridgeType, "Schemas", -1, [](const Args&) { return OneColumn("nspname", {"public"}); });
  operations.RegisterObject(BridgeType, "Tables", -1, [](const Args&) { return OneColumn("relname", {"orders"}); });
  operations.RegisterObject(BridgeType, "Rows", -1, [](const Args& arguments) -> std::shared_ptr<Platform::Object> {
    std::lock_guard lock(Bridge().Lock);
    if (Bridge().FailRows) throw Platform::InvalidOperation("the rows are not there");
    ++Bridge().RowQueries;
    Bridge().RowParameters = arguments;
    return Orders();
  });
  operations.RegisterObject("PostgreSql.Tables", "Columns", -1, [](const Args& arguments) {
    std::lock_guard lock(Bridge().Lock);
    Bridge().ColumnParameters = arguments;
    return OneColumn("attname", {"Id", "Name", "Amount"});
  });
  // Answers the affected count, as a statement's answer does: one row, or
  // the count a value asks for ('changes 0', 'changes 2'), or no count at
  // all ('changes none').
  operations.RegisterObject(BridgeType, "Run", -1, [](const Args& arguments) -> std::shared_ptr<Platform::Object> {
    const std::string text = arguments.at(1).get<std::string>();
    if (text.rfind("SELECT COUNT(*) FROM ", 0) == 0) {
      std::lock_guard lock(Bridge().Lock);
      Bridge().Counts.push_back(text + " as " + arguments.at(2).get<std::string>());
      auto table = std::make_shared<Platform::DataTable>("count");
      const bool number = Bridge().KeyRows.is_number();
      table->Columns().Add("count", number ? Platform::DataType::Int64() : Platform::DataType::String());
      table->AddRow({number ? Platform::CellValue(Bridge().KeyRows.get<int64_t>())
                            : Platform::CellValue(Bridge().KeyRows.get<std::string>())});
      table->AcceptChanges();
      return table;
    }
    if (text.find("'dup'") != std::string::npos)
      throw Platform::InvalidOperation("duplicate key value violates unique constraint");
    std::lock_guard lock(Bridge().Lock);
    Bridge().Statements.push_back(text);
    std::optional<std::string> count = "1";
    if (auto at = text.find("'changes "); at != std::string::npos) {
      count = text.substr(at + 9, text.find('\'', at + 1) - at - 9);
      if (count == "none") count.reset();
    }
    return std::make_shared<QueryResultSet>(count, std::make_shared<Platform::DataSet>("Results"));
  });
}

// The kind's command class as far as row statements go: the text is run as
// a non-query by the bridge's run operation.
class TestCommands : public BaseListModel, public StatementRunner {
 public:
  static constexpr const char* TypeName = "TableDataTest.Commands";
  void RunStatementText(const std::string& text, Completion completion) override {
    Run(text, TrueText, std::move(completion));
  }
  void RunQueryText(const std::string& text, Completion completion) override {
    Run(text, FalseText, std::move(completion));
  }

 private:
  // `withoutRows`: the run operation's flag for a statement that returns no rows.
  void Run(const std::string& text, const char* withoutRows, Completion completion) {
    Platform::Value options = Platform::Value::object();
    options["PageSize"] = -1;
    auto command =
        BridgeCommand::CreateTokenQueryCommand(BridgeType, "Run", {text, std::string(withoutRows)}, options, false);
    command->SetCallbacks(std::dynamic_pointer_cast<CommandObserver>(Screen()), std::move(completion));
    RequestExecutor::Execute(command);
  }
};

std::shared_ptr<DatabaseNodeDescriptor> ListNode(const std::string& name, const std::string& method,
                                                 const std::string& child) {
  auto node = std::make_shared<DatabaseNodeDescriptor>();
  node->Name = name;
  node->Title = name;
  node->KindName = std::string(KindTable::PostgreSql.KindName);
  node->ModelType = TableDataModel::TypeName;
  node->ChildNodeName = child;
  node->CommandText1 = BridgeType;
  node->CommandText2 = method;
  node->Actions = std::vector<int32_t>{12, 7};
  NodeFactory::ApplyAdapters(*node, AdapterChoice::ColumnsOnly);
  return node;
}

// The tree down to the table's rows: database, schema, table, rows.
std::shared_ptr<NodeDescriptor> TestCatalog(const std::string& name, const std::shared_ptr<ChildParameter>&) {
  if (name == "PostgreSqlDatabaseListNode") return ListNode(name, "Databases", "PostgreSqlSchemaListNode");
  if (name == "PostgreSqlSchemaListNode") return ListNode(name, "Schemas", "PostgreSqlTableListNode");
  if (name == "PostgreSqlTableListNode") return ListNode(name, "Tables", RowsNode);
  auto node = ListNode(RowsNode, "Rows", "");
  node->Title = "Rows";
  node->ParameterMap = {{"datname", "PostgreSqlDatabaseListNode"},
                        {"relname", "PostgreSqlTableListNode"},
                        {"nspname", "PostgreSqlSchemaListNode"}};
  node->ParameterNames = std::vector<std::string>{"Name"};
  node->CommandText4 = "relname";
  node->DetailType = TableRowDetailScreenController::TypeName;
  node->Actions = std::vector<int32_t>{12, 7, 1, 2, 3};
  NodeFactory::ApplyAdapters(*node, AdapterChoice::ColumnsOnly);
  return node;
}

// A bridge over HTTP that answers every request with one body, counting
// them. Past a bound it fails the exchange, so a road that would ask again
// forever ends and the count shows it.
class CannedTransport : public HttpTransport {
 public:
  static constexpr int Bound = 20;
  explicit CannedTransport(std::string body) : body_(std::move(body)) {}
  HttpResponse Post(const std::string&, std::string_view, std::string_view, int) override {
    if (++posts_ > Bound) throw Platform::ExchangeFailure("the canned bridge was asked too often");
    return {200, body_};
  }
  int Posts() const { return posts_; }

 private:
  std::string body_;
  std::atomic<int> posts_{0};
};

// A query answer of one page of the orders' columns with `rows` rows.
std::string PageAnswer(int pageNumber, int pageCount, int rows) {
  Platform::Value rowList = Platform::Value::array();
  for (int i = 0; i < rows; ++i)
    rowList.push_back({{"Index", i},
                       {"Cells", {{{"ColumnIndex", 0}, {"Value", i}}, {{"ColumnIndex", 1}, {"Value", fmt::format("n{:02}", i)}},
                                  {{"ColumnIndex", 2}, {"Value", i * 5}}}}});
  Platform::Value columns = Platform::Value::array();
  int index = 0;
  for (const char* name : {"Id", "Name", "Amount"})
    columns.push_back({{"Name", name}, {"Caption", name}, {"TypeName", "Text"}, {"Index", index++}, {"SourceType", "Shown"}});
  Platform::Value table = {{"Name", "orders"}, {"PageNumber", pageNumber}, {"PageCount", pageCount},
                           {"Columns", columns}, {"Rows", rowList}};
  return Platform::Value{{"Success", true}, {"Message", nullptr}, {"Data", nullptr}, {"Id", "canned"},
                         {"Tables", Platform::Value::array({table})}}
      .dump();
}

class TableDataTest : public QuarnTest::FormsDeviceTest {
 protected:
  void SetUp() override {
    FormsDeviceTest::SetUp();
    auto& registry = Platform::TypeRegistry::App();
    registry.Register<TestCommands>(TestCommands::TypeName, BaseListModel::TypeName).WithFactory([] {
      return std::make_shared<TestCommands>();
    });
    registry.SubstituteForTest(std::string(KindTable::PostgreSql.StudioModelType), TestCommands::TypeName);
    RegisterOperations();
    {
      std::lock_guard lock(Bridge().Lock);
      Bridge().RowQueries = 0;
      Bridge().FailRows = false;
      Bridge().Statements.clear();
      Bridge().Counts.clear();
      Bridge().KeyRows = 1;
    }
    RequestExecutor::ResetForTest();
    NodeCatalogs::RegisterCatalog(KindTable::PostgreSql.KindName, TestCatalog);
    LaunchApp(Device());
    auto application = QuarnLibApplication::Current();
    application->Settings->InProcessBridge = true;
    application->Settings->PageSize = PageSize;
  }
  void TearDown() override {
    FormsDeviceTest::TearDown();
    Platform::BridgeOperationRegistry::Default().Clear();
    RequestExecutor::ResetForTest();
  }

  // Edit (code 2) on the row at `index`, as the toolbar runs it: the record
  // form in front (null when none opened).
  std::shared_ptr<TableRowDetailScreenController> EditRow(int index) {
    rows_->SelectedIndex = index;
    rows_->ActionCode = 2;
    model_->OnEdit();
    RunUntilIdle();
    return Front<TableRowDetailScreenController>();
  }

  // Walks down to the table's rows: each level's first row opens the next.
  void OpenRows() {
    auto root = TopScreen();
    root->Push(BaseScreenController::Create(NodeNames::PostgreSqlConnectionsNode, root->GetChildParameter()));
    RunUntilIdle();
    for (const char* level : {"PostgreSqlDatabaseListNode", "PostgreSqlSchemaListNode", "PostgreSqlTableListNode"}) {
      auto screen = TopScreen();
      screen->Push(BaseScreenController::Create(level, screen->GetChildParameter()));
      RunUntilIdle();
      TopScreen()->SelectedIndex = 0;
    }
    TopScreen()->OpenChildNode(false);
    RunUntilIdle();
    rows_ = std::dynamic_pointer_cast<GridScreenController>(TopScreen());
    ASSERT_TRUE(rows_ && rows_->Node->Name == RowsNode);
    model_ = std::dynamic_pointer_cast<TableDataModel>(rows_->Data);
    ASSERT_TRUE(model_);
  }
  int Queries() {
    std::lock_guard lock(Bridge().Lock);
    return Bridge().RowQueries;
  }
  std::vector<std::string> Statements() {
    std::lock_guard lock(Bridge().Lock);
    return Bridge().Statements;
  }
  std::vector<std::string> Counts() {
    std::lock_guard lock(Bridge().Lock);
    return Bridge().Counts;
  }
  // The Id of each row shown.
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (int i = 0; i < model_->Count(); ++i) {
      auto row = std::dynamic_pointer_cast<ResultRowItem>(model_->GetItem(i));
      ids.push_back(model_->ResultTable->GetValue(*row, "Id")->get<int>());
    }
    return ids;
  }
  void StoreFields(const std::vector<FormField>& fields) {
    for (auto field : fields)
      LocalStore::InsertFormField(DatabaseKind::PostgreSql, std::string("shop.public.orders"), field);
  }
  static FormField Field(int position, const std::string& name, const char* type, bool key = false,
                         bool excluded = false) {
    FormField field;
    field.Position = position;
    field.Name = name;
    field.FieldType = type;
    field.IsKey = key;
    field.IsExcluded = excluded;
    return field;
  }
  // Answers the alert in front once it is fully shown.
  Platform::VerbOutcome Answer(const std::string& action) {
    RunUntilIdle();
    return Alert(action);
  }
  void ExpectNoAlert() {
    RunUntilIdle();
    auto alert = Scene().Alert;
    EXPECT_FALSE(alert.has_value()) << (alert ? alert->Message : "");
  }

  std::shared_ptr<GridScreenController> rows_;
  std::shared_ptr<TableDataModel> model_;
};

TEST_P(TableDataTest, PagesComeFromTheCachedAnswerUntilAReloadIsForced) {
  OpenRows();
  EXPECT_EQ(Queries(), 1);
  EXPECT_EQ(model_->ResultTable->PageCount, 5);
  EXPECT_EQ(Ids().front(), 0);
  EXPECT_EQ(model_->Title(), "orders");  // the title column of the row it was opened from
  struct Move {
    int Code;
    bool Started;
    int Page;
    int Queries;
  };
  const Move moves[] = {
      {.Code = Tables::PreviousPage, .Started = false, .Page = 1, .Queries = 1},
      {.Code = Tables::NextPage, .Started = true, .Page = 2, .Queries = 1},
      {.Code = Tables::LastPage, .Started = true, .Page = 5, .Queries = 1},
      {.Code = Tables::NextPage, .Started = false, .Page = 5, .Queries = 1},
      {.Code = 9, .Started = false, .Page = 5, .Queries = 1},
      {.Code = Tables::FirstPage, .Started = true, .Page = 1, .Queries = 1},
  };
  for (const auto& move : moves) {
    EXPECT_EQ(Tables::MovePage(*model_, move.Code), move.Started) << move.Code;
    RunUntilIdle();
    EXPECT_EQ(model_->ResultTable->PageNumber, move.Page) << move.Code;
    EXPECT_EQ(Queries(), move.Queries) << move.Code;
  }
  // The last page holds the five rows left.
  Tables::MovePage(*model_, Tables::LastPage);
  RunUntilIdle();
  EXPECT_EQ(Ids(), (std::vector<int>{40, 41, 42, 43, 44}));
  // A forced reload runs the query again for the page shown, once.
  model_->ReloadRequested = true;
  EXPECT_TRUE(Tables::MovePage(*model_, Tables::NextPage));
  RunUntilIdle();
  EXPECT_FALSE(model_->ReloadRequested);
  EXPECT_EQ(Queries(), 2);
  EXPECT_EQ(model_->ResultTable->PageNumber, 5);
  // The page picker offers every page.
  EXPECT_EQ(Tables::GetPageCount(*model_), 5);
  EXPECT_EQ(Tables::GetPageTitle(*model_, 1), "2 / 5");
  ExpectNoAlert();
}

// Deleting the only row of the last page reloads a page that is no more:
// the last page is shown instead, from the cached answer.
TEST_P(TableDataTest, APagePastTheEndShowsTheLastPage) {
  OpenRows();
  Tables::LoadPage(*model_, 6);
  RunUntilIdle();
  EXPECT_EQ(model_->ResultTable->PageNumber, 5);
  EXPECT_EQ(model_->ResultTable->PageCount, 5);
  EXPECT_EQ(Ids(), (std::vector<int>{40, 41, 42, 43, 44}));
  EXPECT_EQ(Queries(), 1);
  ExpectNoAlert();
}

// Page answers are checked, not trusted: each hostile answer below comes
// from a bridge that answers every request the same way. A page past the
// end is asked for again once at most; page numbers are kept in range, so
// the pager and the page moves never count past the largest int.
TEST_P(TableDataTest, HostilePageAnswersAreCheckedNotTrusted) {
  OpenRows();
  struct Case {
    const char* Name;
    int PageNumber;
    int PageCount;
    int Rows;
    int Requests;     // asked for one page
    int ShownPage;
    int ShownCount;
    bool Message;     // the grid says why it shows no rows
  };
  const Case cases[] = {
      {"past the end, again when asked again", 9, 5, 0, 2, 5, 5, true},
      {"the largest page of one page", INT_MAX, 1, 0, 2, 1, 1, true},
      {"page 0", 0, 5, 3, 1, 1, 5, false},
      {"a negative page", -3, 5, 3, 1, 1, 5, false},
      {"a negative count", 2, -1, 3, 1, 1, 0, false},
      {"no pages but rows", 4, 0, 3, 1, 1, 0, false},
      {"the largest int of pages, on the last", INT_MAX, INT_MAX, 3, 1, INT_MAX, INT_MAX, false},
      {"the largest int of pages, on the one before", INT_MAX - 1, INT_MAX, 3, 1, INT_MAX - 1, INT_MAX, false},
      {"the smallest int", INT_MIN, INT_MIN, 3, 1, 1, 0, false},
      {"rows longer than the page", 1, 1, 3 * PageSize, 1, 1, 1, false},
  };
  auto application = QuarnLibApplication::Current();
  application->Settings->InProcessBridge = false;
  RequestExecutor::InvokeUrl = "http://bridge.invalid/invoke";
  RequestExecutor::QueryUrl = "http://bridge.invalid/query";
  RequestExecutor::TimeoutSeconds = 5;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto transport = std::make_shared<CannedTransport>(PageAnswer(c.PageNumber, c.PageCount, c.Rows));
    HttpTransport::Set(transport);
    Tables::LoadPage(*model_, 2);
    RunUntilIdle();
    EXPECT_EQ(transport->Posts(), c.Requests);
    ASSERT_TRUE(model_->ResultTable);
    EXPECT_EQ(model_->ResultTable->PageNumber, c.ShownPage);
    EXPECT_EQ(model_->ResultTable->PageCount, c.ShownCount);
    EXPECT_EQ(model_->Count(), c.Message ? 0 : c.Rows);
    auto alert = Scene().Alert;
    EXPECT_EQ(alert.has_value(), c.Message) << (alert ? alert->Message : "");
    if (alert) {
      EXPECT_EQ(alert->Message, TableDataTexts::PagePastEndText(c.PageNumber, c.PageCount));
      ASSERT_TRUE(Answer("OK").Ok);
    }
    // The next page is asked for only when there is one.
    const int before = transport->Posts();
    EXPECT_EQ(Tables::MovePage(*model_, Tables::NextPage), c.ShownPage < c.ShownCount);
    RunUntilIdle();
    EXPECT_EQ(transport->Posts(), before + (c.ShownPage < c.ShownCount ? 1 : 0));
    if (Scene().Alert) {
      ASSERT_TRUE(Answer("OK").Ok);
    }
  }
  HttpTransport::Set(nullptr);
}

TEST_P(TableDataTest, TheMapGivesTheQueryParametersInItsOrder) {
  OpenRows();
  std::vector<Platform::Value> sent;
  {
    std::lock_guard lock(Bridge().Lock);
    sent = Bridge().RowParameters;
  }
  ASSERT_EQ(sent.size(), 4u);  // the token first
  EXPECT_EQ(std::vector<Platform::Value>(sent.begin() + 1, sent.end()),
            (std::vector<Platform::Value>{"shop", "orders", "public"}));
  NodeParameterMap map = {{"*", "any node"}, {"nspname", "PostgreSqlSchemaListNode"}, {"nope", "NoSuchNode"}};
  EXPECT_EQ(Tables::GetParametersFromMap(*model_, map),
            (std::vector<Platform::Value>{"*", "public", nullptr}));
  EXPECT_EQ(Tables::TableName(*model_), "shop.public.orders");
}

TEST_P(TableDataTest, AFailedAnswerChangesNothing) {
  OpenRows();
  Tables::MovePage(*model_, Tables::NextPage);
  RunUntilIdle();
  auto answer = model_->DataObject;
  auto table = model_->ResultTable;
  {
    std::lock_guard lock(Bridge().Lock);
    Bridge().FailRows = true;
  }
  model_->ReloadRequested = true;
  Tables::MovePage(*model_, Tables::NextPage);
  RunUntilIdle();
  EXPECT_EQ(model_->DataObject, answer);
  EXPECT_EQ(model_->ResultTable, table);
  EXPECT_EQ(Ids().front(), 10);
  RunUntilIdle();
  auto alert = Scene().Alert;
  ASSERT_TRUE(alert.has_value());
  EXPECT_NE(alert->Message.find("the rows are not there"), std::string::npos);
}

TEST_P(TableDataTest, ALateAnswerForAClosedScreenIsDropped) {
  OpenRows();
  std::weak_ptr<TableDataModel> weak = model_;
  Tables::MovePage(*model_, Tables::NextPage);
  model_.reset();
  rows_.reset();
  ASSERT_TRUE(Back().Ok);
  RunUntilIdle();
  EXPECT_TRUE(weak.expired());
  ExpectNoAlert();
}

TEST_P(TableDataTest, AnActionOnAScreenThatIsGoneRaisesTheScreenGoneError) {
  auto model = std::make_shared<TableDataModel>();
  EXPECT_THROW(Tables::MovePage(*model, Tables::NextPage), Platform::ObjectDisposed);
  EXPECT_EQ(Tables::GridScreen(*model), nullptr);
}

TEST_P(TableDataTest, FilterAndSortConditionsTravelWithTheNextPageRequest) {
  OpenRows();
  Tables::OpenConditionList(*model_, Tables::FilterList);
  RunUntilIdle();
  auto filters = Front<GridScreenController>();
  ASSERT_TRUE(filters && std::dynamic_pointer_cast<FilterListModel>(filters->Data));
  // The form offers the shown columns and refuses an empty value.
  filters->ActionCode = 1;
  filters->Data->OnAdd();
  RunUntilIdle();
  auto form = Front<FilterDetailScreenController>();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->GetColumnOptions(), (std::vector<std::string>{"Id", "Name", "Amount"}));
  auto condition = std::dynamic_pointer_cast<FilterCondition>(form->Item());
  condition->ColumnName = "Amount";
  condition->Operator = "Greater";
  // The refusal names the fields left empty.
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, "Fill in every field of the condition; still empty: Join, Value.");
  ASSERT_TRUE(Answer("OK").Ok);
  condition->Joiner = "AND";
  condition->Value = "100";
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  ASSERT_EQ(model_->FilterConditions.size(), 1u);
  EXPECT_EQ(model_->FilterConditions[0]->Text, "AND Amount Greater 100");
  ASSERT_TRUE(model_->FilterConditions[0]->Column);
  EXPECT_EQ(model_->FilterConditions[0]->Column->Name, "Amount");
  std::dynamic_pointer_cast<FilterListModel>(filters->Data)->CloseList();
  RunUntilIdle();
  // Amount > 100: ids 21..44, 24 rows in three pages, cut from the cached answer.
  EXPECT_EQ(Queries(), 1);
  EXPECT_EQ(model_->ResultTable->PageCount, 3);
  EXPECT_EQ(Ids().front(), 21);

  // A descending sort on the text column.
  Tables::OpenConditionList(*model_, Tables::SortList);
  RunUntilIdle();
  auto sorts = Front<GridScreenController>();
  ASSERT_TRUE(sorts && std::dynamic_pointer_cast<SortListModel>(sorts->Data));
  sorts->ActionCode = 1;
  sorts->Data->OnAdd();
  RunUntilIdle();
  auto sortForm = Front<DetailScreenController>();
  auto sort = std::dynamic_pointer_cast<SortCondition>(sortForm->Item());
  ASSERT_TRUE(sort);
  EXPECT_TRUE(sort->DirectionFlag);  // a new condition sorts ascending
  sort->ColumnName = "Name";
  sort->DirectionFlag = false;
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  std::dynamic_pointer_cast<SortListModel>(sorts->Data)->CloseList();
  RunUntilIdle();
  EXPECT_EQ(Queries(), 1);
  EXPECT_EQ(Ids(), (std::vector<int>{44, 43, 42, 41, 40, 39, 38, 37, 36, 35}));
  ExpectNoAlert();
}

TEST_P(TableDataTest, EveryWayOutOfAConditionListShowsTheFirstPageUnderItsConditions) {
  const bool pad = GetParam() == "pad";
  struct Case {
    const char* Way;
    std::function<Platform::VerbOutcome()> Leave;
  };
  const Case cases[] = {
      {"the toolbar's Back", [&] { return Tap("t12"); }},
      {"Run", [&] { return Tap("t13"); }},
      // The navigation bar's back on a phone; on a pad the popup closes.
      {"the navigation bar's back", [&] { return pad ? Outside() : Back(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Way);
    OpenRows();
    Tables::OpenConditionList(*model_, Tables::FilterList);
    RunUntilIdle();
    auto filters = Front<GridScreenController>();
    auto list = filters ? std::dynamic_pointer_cast<FilterListModel>(filters->Data) : nullptr;
    ASSERT_TRUE(list) << Render();
    auto condition = std::make_shared<FilterCondition>();
    condition->Joiner = "AND";
    condition->ColumnName = "Amount";
    condition->Operator = "Greater";
    condition->Value = "100";
    filters->ActionCode = 1;
    list->SaveItem(condition, nullptr);
    RunUntilIdle();
    // Nothing is asked until the list is left.
    EXPECT_EQ(Ids().front(), 0);
    ASSERT_TRUE(c.Leave().Ok) << Render();
    RunUntilIdle();
    EXPECT_EQ(Front<GridScreenController>(), rows_) << Render();
    EXPECT_EQ(Ids().front(), 21) << Render();
    EXPECT_EQ(model_->ResultTable->PageCount, 3);
    // The page picker follows the filtered pages.
    EXPECT_NE(Render().find("page 1/3"), std::string::npos) << Render();
    ASSERT_TRUE(Back().Ok);
    RunUntilIdle();
  }
}

TEST_P(TableDataTest, ClearEmptiesTheListAndSortOnTheFiltersGoesOnToTheSortOrder) {
  OpenRows();
  auto condition = std::make_shared<FilterCondition>();
  condition->Joiner = "AND";
  condition->ColumnName = "Amount";
  condition->Operator = "Greater";
  condition->Value = "100";
  model_->FilterConditions.push_back(condition);
  Tables::OpenConditionList(*model_, Tables::FilterList);
  RunUntilIdle();
  auto filters = Front<GridScreenController>();
  ASSERT_TRUE(filters && std::dynamic_pointer_cast<FilterListModel>(filters->Data));
  EXPECT_EQ(filters->Data->Count(), 1);
  ASSERT_TRUE(Tap("t29").Ok) << Render();
  EXPECT_TRUE(model_->FilterConditions.empty());
  EXPECT_EQ(filters->Data->Count(), 0);
  // Sort: the filters close (their change applied) and the sort order opens.
  ASSERT_TRUE(Tap("t32").Ok) << Render();
  RunUntilIdle();
  auto sorts = Front<GridScreenController>();
  ASSERT_TRUE(sorts && std::dynamic_pointer_cast<SortListModel>(sorts->Data)) << Render();
  EXPECT_FALSE(model_->ConditionsChanged);
  auto sort = std::make_shared<SortCondition>();
  sort->ColumnName = "Amount";
  sort->DirectionFlag = false;
  sorts->ActionCode = 1;
  sorts->Data->SaveItem(sort, nullptr);
  // Sort on the sort order applies it, as Run does.
  ASSERT_TRUE(Tap("t32").Ok) << Render();
  RunUntilIdle();
  EXPECT_EQ(Front<GridScreenController>(), rows_) << Render();
  EXPECT_EQ(Ids().front(), 44) << Render();
  EXPECT_EQ(Queries(), 1);
  ExpectNoAlert();
}

TEST_P(TableDataTest, ConditionsChangedUnderASearchAreTheOnesShown) {
  OpenRows();
  for (const char* value : {"1", "2", "3"}) {
    auto condition = std::make_shared<FilterCondition>();
    condition->Joiner = "OR";
    condition->ColumnName = "Id";
    condition->Operator = "Equal";
    condition->Value = value;
    model_->FilterConditions.push_back(condition);
  }
  auto third = model_->FilterConditions[2];
  Tables::OpenConditionList(*model_, Tables::FilterList);
  RunUntilIdle();
  auto filters = Front<GridScreenController>();
  auto list = std::dynamic_pointer_cast<FilterListModel>(filters->Data);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->ColumnWidths(), (std::vector<int32_t>{3, 3, 6, 2}));
  filters->FilterRows("3");
  ASSERT_EQ(list->Count(), 1);
  // Edit the only condition shown: a copy replaces the third of the list.
  filters->SelectedIndex = 0;
  auto edited = std::make_shared<FilterCondition>(*third);
  edited->Value = "30";
  filters->ActionCode = 2;
  EXPECT_TRUE(list->SaveItem(edited, nullptr));
  ASSERT_EQ(model_->FilterConditions.size(), 3u);
  EXPECT_EQ(model_->FilterConditions[2]->Value, "30");
  EXPECT_EQ(model_->FilterConditions[0]->Value, "1");
  // Delete under the same search removes that condition only, after the question.
  filters->FilterRows("30");
  filters->SelectedIndex = 0;
  list->OnCode3();
  ASSERT_TRUE(Answer(TextTable::DeleteConfirmText()).Ok);
  RunUntilIdle();
  ASSERT_EQ(model_->FilterConditions.size(), 2u);
  EXPECT_EQ(model_->FilterConditions[1]->Value, "2");
  EXPECT_EQ(rows_->SelectedIndex, -1);
  // The empty list's widths.
  model_->FilterConditions.clear();
  list->Load(nullptr);
  EXPECT_EQ(list->ColumnWidths(), (std::vector<int32_t>{6, 25, 40, 30}));
}

TEST_P(TableDataTest, OnlyShownColumnsAreOfferedToConditions) {
  OpenRows();
  auto& columns = model_->ResultTable->Columns;
  columns[1].SourceType = HiddenSourceType;
  ResultColumn image;
  image.Name = "@picture";
  image.Caption = "Picture";
  image.SourceType = ShownSourceType;
  columns.push_back(image);
  Tables::OpenConditionList(*model_, Tables::SortList);
  RunUntilIdle();
  auto sorts = Front<GridScreenController>();
  sorts->ActionCode = 1;
  sorts->Data->OnAdd();
  RunUntilIdle();
  auto form = Front<DetailScreenController>();
  ASSERT_TRUE(form);
  std::vector<Platform::Value> options = form->Items.at(0)->Options;
  EXPECT_EQ(options, (std::vector<Platform::Value>{"Id", "Amount"}));
  // Code 6 opens nothing.
  auto before = TopScreen();
  Tables::OpenConditionList(*model_, 6);
  EXPECT_EQ(TopScreen(), before);
}

TEST_P(TableDataTest, FormFieldsComeFromTheColumnsShown) {
  OpenRows();
  // Without fields: the question, and nothing is made until it is confirmed.
  rows_->ActionCode = 1;
  EXPECT_FALSE(Tables::CheckTableForm(*model_));
  EXPECT_TRUE(Tables::GetFormColumns(*model_).empty());
  ASSERT_TRUE(Answer(MessageTexts::YesText().value_or("")).Ok);
  ASSERT_TRUE(Answer("OK").Ok);  // "the form fields were created"
  auto fields = Tables::GetFormColumns(*model_);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[2]->Name, "Amount");
  EXPECT_EQ(fields[2]->Position, 3);
  EXPECT_EQ(fields[2]->FieldType, FormFieldType::Number);
  // Without a key: the no-key message, and no form.
  EXPECT_FALSE(Tables::CheckTableForm(*model_));
  RunUntilIdle();
  auto alert = Scene().Alert;
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->Message, TableDataTexts::NoKeyFieldText());
  ASSERT_TRUE(Answer("OK").Ok);
}

// A column no field type holds (bytes) gets a field of the Unsupported
// type in its place: the record form shows it read-only.
TEST_P(TableDataTest, AColumnOfNoFieldTypeGetsAShownOnlyFieldInItsPlace) {
  OpenRows();
  model_->ResultTable->Columns[1].TypeName = "Other";
  Tables::CreateFormFields(*model_);
  ASSERT_TRUE(Answer("OK").Ok);
  auto fields = Tables::GetFormColumns(*model_);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0]->Name, "Id");
  EXPECT_EQ(fields[1]->FieldType, FormFieldType::Excluded);
  EXPECT_EQ(fields[1]->Position, 2);
  EXPECT_EQ(fields[2]->Name, "Amount");
  EXPECT_EQ(fields[2]->Position, 3);
}

TEST_P(TableDataTest, RowMapsFollowTheFieldTypes) {
  OpenRows();
  StoreFields({Field(1, "A", FormFieldType::Text, false, true), Field(2, "B", FormFieldType::Number),
               Field(3, "C", FormFieldType::Time), Field(4, "D", "Spatial")});
  // The record form: three rows, by type.
  rows_->ActionCode = 1;
  Tables::AddRowWithForm(*model_);
  RunUntilIdle();
  auto form = Front<TableRowDetailScreenController>();
  ASSERT_TRUE(form);
  std::vector<std::pair<std::string, int32_t>> kinds;
  for (const auto& item : form->Items) kinds.emplace_back(item->Key, item->Kind);
  EXPECT_EQ(kinds, (std::vector<std::pair<std::string, int32_t>>{
                       {"B", DetailItemKind::Number}, {"C", DetailItemKind::DateTime}, {"D", DetailItemKind::Text}}));
  // A new row holds nothing: every field starts blank, marked as left to
  // the server's default, and may be set to NULL.
  auto map = std::dynamic_pointer_cast<RowMap>(form->Item());
  ASSERT_TRUE(map);
  EXPECT_EQ(map->Values.Count(), 0);
  for (const auto& item : form->Items) {
    EXPECT_EQ(item->Placeholder, TableDataTexts::DefaultMark()) << item->Key;
    EXPECT_TRUE(item->OffersNull) << item->Key;
  }
  form->NavigateBack("");
  RunUntilIdle();

  // Stored cells by type: a NULL stays null whatever the type (written back
  // as NULL, matched as a key by IS NULL), and present values keep what
  // tells them apart from their neighbours: an empty text, the fraction of
  // a second, every digit of a decimal.
  struct Case {
    const char* Type;
    Platform::Value Cell;
    Platform::Value Expected;
    // An editor of the type holds the value exactly; else the form shows it read-only.
    bool Fits = true;
  };
  const Case cases[] = {
      {FormFieldType::Text, nullptr, nullptr},
      {FormFieldType::Text, "", ""},
      {FormFieldType::Text, "O'Brien", "O'Brien"},
      {FormFieldType::LongText, nullptr, nullptr},
      {FormFieldType::Number, nullptr, nullptr},
      {FormFieldType::Number, "123456789012345678.25", "123456789012345678.25"},
      {FormFieldType::Number, "1495.50", "1495.50"},
      {FormFieldType::Number, 7, 7},
      {FormFieldType::Number, "NaN", "NaN", false},
      {FormFieldType::Number, "-Infinity", "-Infinity", false},
      {FormFieldType::Date, nullptr, nullptr},
      {FormFieldType::Date, "2024-02-29T13:14:15", "2024-02-29"},
      {FormFieldType::Time, nullptr, nullptr},
      {FormFieldType::Time, "2024-02-29T13:14:15", "2024-02-29 13:14:15"},
      {FormFieldType::Time, "2024-02-29T10:00:00.5000000", "2024-02-29 10:00:00.5"},
      {FormFieldType::Time, "2024-02-29T10:00:00.1234560", "2024-02-29 10:00:00.123456"},
      {FormFieldType::Date, "infinity", "infinity", false},
      {FormFieldType::Date, "0000-00-00", "0000-00-00", false},
      {FormFieldType::Time, "0000-00-00 00:00:00", "0000-00-00 00:00:00", false},
      {FormFieldType::Time, "-infinity", "-infinity", false},
      {FormFieldType::Boolean, nullptr, nullptr},
      {FormFieldType::Boolean, std::string(TrueText), true},
      {"Spatial", "x", "x"},
      {"Spatial", nullptr, nullptr},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(FieldValues::Stored(test.Type, test.Cell), test.Expected) << test.Type << " " << test.Cell.dump();
    EXPECT_EQ(FieldValues::FitsEditor(test.Type, test.Expected), test.Fits) << test.Type << " " << test.Cell.dump();
  }
  EXPECT_THROW(FieldValues::Stored(FormFieldType::Number, "12,5"), Platform::FormatError);
  EXPECT_THROW(FieldValues::Stored(FormFieldType::Date, "yesterday"), Platform::FormatError);
}

// A value no editor of its field holds exactly (NaN in a number field) is
// shown read-only with a marked title; the other fields stay editable.
TEST_P(TableDataTest, AValueNoEditorHoldsIsShownReadOnly) {
  OpenRows();
  StoreFields({Field(1, "Id", FormFieldType::Number, true), Field(2, "Name", FormFieldType::Text),
               Field(3, "Amount", FormFieldType::Number)});
  auto row = std::dynamic_pointer_cast<ResultRowItem>(model_->GetItem(2));
  ASSERT_TRUE(row);
  row->Cells[2].SetValue("NaN");
  auto form = EditRow(2);
  ASSERT_TRUE(form);
  std::vector<std::pair<std::string, int32_t>> kinds;
  for (const auto& item : form->Items) kinds.emplace_back(item->Title, item->Kind);
  EXPECT_EQ(kinds, (std::vector<std::pair<std::string, int32_t>>{{"Id", DetailItemKind::Number},
                                                                  {"Name", DetailItemKind::Text},
                                                                  {"Amount (read-only)", DetailItemKind::ReadOnly}}));
  EXPECT_NE(Render().find("NaN"), std::string::npos) << Render();
}

// How the kinds' column lists mark a primary-key column: PostgreSQL a flag,
// MySQL and SQL Server YES in any case, Oracle True, DB2 the key position.
TEST(TableColumnQueryTest, KeyMarksOfTheKindsColumnListsAreRead) {
  const std::pair<Platform::Value, bool> cases[] = {
      {true, true},  {false, false}, {"YES", true}, {"yes", true}, {"True", true}, {"NO", false},
      {"False", false}, {"", false}, {1, true},     {2, true},    {0, false},      {nullptr, false},
  };
  for (const auto& [mark, key] : cases) EXPECT_EQ(TableColumnQuery::IsKeyMark(mark), key) << mark.dump();
}

TEST_P(TableDataTest, RowsAreAddedEditedAndDeletedAsOneStatementEach) {
  OpenRows();
  StoreFields({Field(1, "Id", FormFieldType::Number, true), Field(2, "Name", FormFieldType::Text),
               Field(3, "Amount", FormFieldType::Number)});
  // Add: the form, a refused statement keeps it open with the input.
  rows_->ActionCode = 1;
  model_->OnAdd();
  RunUntilIdle();
  auto form = Front<TableRowDetailScreenController>();
  ASSERT_TRUE(form);
  auto map = std::dynamic_pointer_cast<RowMap>(form->Item());
  map->Values.Set("Id", 99);
  map->Values.Set("Name", "dup");
  map->Values.Set("Amount", "12.50");
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  auto alert = Scene().Alert;
  ASSERT_TRUE(alert);
  EXPECT_NE(alert->Message.find("duplicate key"), std::string::npos);
  ASSERT_TRUE(Answer("OK").Ok);
  EXPECT_EQ(Front<TableRowDetailScreenController>(), form);
  EXPECT_EQ(map->Values.Get("Name"), "dup");
  EXPECT_EQ(Queries(), 1);
  // The same form, accepted: one statement, the form closes, the page reloads.
  map->Values.Set("Name", "O'Brien");
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  EXPECT_EQ(Statements(), (std::vector<std::string>{
                              R"(INSERT INTO "public"."orders" ("Id", "Name", "Amount") VALUES ('99', 'O''Brien', '12.50'))"}));
  EXPECT_EQ(TopScreen(), rows_);
  EXPECT_EQ(rows_->ActionCode, 0);
  EXPECT_EQ(Queries(), 2);

  // Edit the second row: the key comes from the row as it was shown.
  rows_->SelectedIndex = 1;
  rows_->ActionCode = 2;
  ASSERT_TRUE(model_->CanEdit());
  model_->OnEdit();
  RunUntilIdle();
  form = Front<TableRowDetailScreenController>();
  ASSERT_TRUE(form);
  map = std::dynamic_pointer_cast<RowMap>(form->Item());
  EXPECT_EQ(map->Values.Get("Name"), "n01");
  map->Values.Set("Amount", "0.1");
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  ASSERT_EQ(Statements().size(), 2u);
  // Only the changed field is written.
  EXPECT_EQ(Statements()[1], R"(UPDATE "public"."orders" SET "Amount" = '0.1' WHERE "Id" = '1')");

  // Saved without a change: nothing is sent, the form closes, nothing reloads.
  const int queries = Queries();
  ASSERT_TRUE(EditRow(2));
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  EXPECT_EQ(TopScreen(), rows_);
  EXPECT_EQ(rows_->ActionCode, 0);
  EXPECT_EQ(Statements().size(), 2u);
  EXPECT_EQ(Queries(), queries);

  // Delete asks first; then one statement, and the selection moves.
  rows_->SelectedIndex = 4;
  model_->OnCode3();
  EXPECT_EQ(Statements().size(), 2u);
  ASSERT_TRUE(Answer(TextTable::DeleteConfirmText()).Ok);
  RunUntilIdle();
  ASSERT_EQ(Statements().size(), 3u);
  EXPECT_EQ(Statements()[2], R"(DELETE FROM "public"."orders" WHERE "Id" = '4')");
  // The update and the delete each went after a query counted the rows their key names.
  const std::string query = " as " + std::string(FalseText);
  EXPECT_EQ(Counts(), (std::vector<std::string>{R"(SELECT COUNT(*) FROM "public"."orders" WHERE "Id" = '1')" + query,
                                                R"(SELECT COUNT(*) FROM "public"."orders" WHERE "Id" = '4')" + query}));
  ExpectNoAlert();
}

// Where the statement's answer tells how many rows it changed: none keeps
// the form with its input (the row went or changed since it was read), more
// than one is told after the save; no count at all saves as before.
TEST_P(TableDataTest, TheChangedRowCountDecidesWhetherTheFormWasSaved) {
  OpenRows();
  StoreFields({Field(1, "Id", FormFieldType::Number, true), Field(2, "Name", FormFieldType::Text)});
  auto form = EditRow(1);
  ASSERT_TRUE(form);
  auto map = std::dynamic_pointer_cast<RowMap>(form->Item());
  const int queries = Queries();

  map->Values.Set("Name", "changes 0");
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  ASSERT_TRUE(Scene().Alert);
  EXPECT_EQ(Scene().Alert->Message, TextTable::NoRowChangedText());
  ASSERT_TRUE(Answer("OK").Ok);
  EXPECT_EQ(Front<TableRowDetailScreenController>(), form);
  EXPECT_EQ(map->Values.Get("Name"), "changes 0");
  EXPECT_EQ(rows_->ActionCode, 2);
  EXPECT_EQ(Queries(), queries);

  map->Values.Set("Name", "changes 2");
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  ASSERT_TRUE(Scene().Alert);
  EXPECT_EQ(Scene().Alert->Message, "2 rows were changed, not one.");
  ASSERT_TRUE(Answer("OK").Ok);
  EXPECT_EQ(TopScreen(), rows_);
  EXPECT_EQ(Queries(), queries + 1);

  form = EditRow(1);
  ASSERT_TRUE(form);
  std::dynamic_pointer_cast<RowMap>(form->Item())->Values.Set("Name", "changes none");
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  EXPECT_EQ(TopScreen(), rows_);
  EXPECT_EQ(Queries(), queries + 2);
  ExpectNoAlert();
  EXPECT_EQ(Statements().size(), 3u);
}

// Before an UPDATE or DELETE the rows the key names are counted (a key
// marked on a table without a primary key may name several equal rows): a
// count other than one, or an answer that tells no count, refuses with a
// message and sends no statement; an edit's form keeps its input.
TEST_P(TableDataTest, AKeyThatNamesOtherThanOneRowChangesNothing) {
  OpenRows();
  StoreFields({Field(1, "Name", FormFieldType::Text, true), Field(2, "Amount", FormFieldType::Number, true),
               Field(3, "Id", FormFieldType::Number)});
  struct Case {
    Platform::Value Rows;
    std::string Message;
  };
  const Case cases[] = {
      {2, TableDataTexts::KeyNotOneRowText("Name, Amount", 2)},
      {0, TextTable::NoRowChangedText()},
      {"several", TableDataTexts::RowCountUnreadText("Name, Amount")},
  };
  const std::string count = R"(SELECT COUNT(*) FROM "public"."orders" WHERE "Name" = 'n01' AND "Amount" = '5' as )" +
                            std::string(FalseText);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Rows.dump());
    {
      std::lock_guard lock(Bridge().Lock);
      Bridge().KeyRows = c.Rows;
    }
    auto form = EditRow(1);
    ASSERT_TRUE(form);
    std::dynamic_pointer_cast<RowMap>(form->Item())->Values.Set("Id", 7);
    ASSERT_TRUE(TapTitle("Save").Ok);
    RunUntilIdle();
    ASSERT_TRUE(Scene().Alert);
    EXPECT_EQ(Scene().Alert->Message, c.Message);
    ASSERT_TRUE(Answer("OK").Ok);
    EXPECT_EQ(Front<TableRowDetailScreenController>(), form);
    EXPECT_EQ(std::dynamic_pointer_cast<RowMap>(form->Item())->Values.Get("Id"), 7);
    form->NavigateBack("");
    RunUntilIdle();

    rows_->SelectedIndex = 1;
    model_->OnCode3();
    ASSERT_TRUE(Answer(TextTable::DeleteConfirmText()).Ok);
    RunUntilIdle();
    ASSERT_TRUE(Scene().Alert);
    EXPECT_EQ(Scene().Alert->Message, c.Message);
    ASSERT_TRUE(Answer("OK").Ok);
  }
  EXPECT_TRUE(Statements().empty());
  EXPECT_EQ(Counts(), std::vector<std::string>(6, count));
}

// A reload that shrank the rows can leave the selection past the last row:
// it chooses no row, so nothing is keyed by the empty values it would read.
TEST_P(TableDataTest, ASelectionPastTheRowsChoosesNothing) {
  OpenRows();
  StoreFields({Field(1, "Id", FormFieldType::Number, true)});
  rows_->SelectedIndex = model_->Count();
  EXPECT_FALSE(model_->DeleteItem());
  EXPECT_TRUE(Statements().empty());
  ASSERT_TRUE(Scene().Alert);
  EXPECT_EQ(Scene().Alert->Message, MessageTexts::NoSelectionText().value_or(""));
}

TEST_P(TableDataTest, TheSelectionAfterADeleteNeverGoesBelowNone) {
  OpenRows();
  StoreFields({Field(1, "Id", FormFieldType::Number, true)});
  struct Case {
    int Rows;
    bool Searched;
    int Selected;
  };
  const Case cases[] = {{.Rows = 1, .Searched = false, .Selected = -1},
                        {.Rows = 5, .Searched = false, .Selected = 3},
                        {.Rows = 5, .Searched = true, .Selected = -1}};
  for (const auto& test : cases) {
    auto rows = *model_->Rows();
    rows.resize(static_cast<size_t>(test.Rows));
    model_->SetRows(rows);
    if (test.Searched) rows_->FilterRows("n0");
    rows_->SelectedIndex = 0;
    Tables::DeleteAndReselect(*model_);
    EXPECT_EQ(rows_->SelectedIndex, test.Selected) << test.Rows << " " << test.Searched;
    rows_->FilterRows("");
    RunUntilIdle();
  }
}

TEST_P(TableDataTest, TheFieldFormAsksTheBridgeForTheColumns) {
  OpenRows();
  StoreFields({Field(1, "Id", FormFieldType::Number, true), Field(2, "LongerName12", FormFieldType::Text)});
  // The form-field list of the same table, opened from the rows.
  auto screen = BaseScreenController::Create(RowsNode, rows_->Parent);
  screen->Node->ModelType = FormFieldListModel::TypeName;
  screen->Node->DetailType = FormFieldDetailScreenController::TypeName;
  std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen->Node)->CommandText2.reset();
  screen->CreateModel();
  rows_->Push(screen);
  RunUntilIdle();
  auto listScreen = std::dynamic_pointer_cast<GridScreenController>(TopScreen());
  ASSERT_TRUE(listScreen);
  auto fields = std::dynamic_pointer_cast<FormFieldListModel>(listScreen->Data);
  ASSERT_TRUE(fields);
  fields->Load(nullptr);
  EXPECT_EQ(fields->ColumnWidths(), (std::vector<int32_t>{6, 13, 7}));
  listScreen->SelectedIndex = -1;
  listScreen->FilterRows("NAME1");
  EXPECT_EQ(fields->Count(), 1);
  listScreen->FilterRows("Text");
  EXPECT_EQ(fields->Count(), 0);
  listScreen->FilterRows("");
  listScreen->ActionCode = 1;
  fields->OnAdd();
  RunUntilIdle();
  auto form = Front<FormFieldDetailScreenController>();
  ASSERT_TRUE(form);
  EXPECT_EQ(std::dynamic_pointer_cast<FormField>(form->Item())->Position, 3);
  EXPECT_EQ(form->Items.at(0)->Options, (std::vector<Platform::Value>{"Id", "Name", "Amount"}));
  {
    std::lock_guard lock(Bridge().Lock);
    // Database, table, schema, after the token.
    EXPECT_EQ(std::vector<Platform::Value>(Bridge().ColumnParameters.begin() + 1, Bridge().ColumnParameters.end()),
              (std::vector<Platform::Value>{"shop", "orders", "public"}));
  }
  // A name that differs only in case is refused on add.
  auto field = std::dynamic_pointer_cast<FormField>(form->Item());
  field->Name = "ID";
  field->FieldType = FormFieldType::Number;
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_TRUE(Answer("OK").Ok);
  field->Name = "Amount";
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  EXPECT_EQ(Tables::GetFormColumns(*model_).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Devices, TableDataTest, ::testing::Values("phone", "pad"));

}  // namespace

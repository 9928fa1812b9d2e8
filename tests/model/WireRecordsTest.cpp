// Wire records of both sides: golden JSON texts, nulls, missing and unknown
// members, wrong kinds, and messages crossing from one side to the other.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/protocol/BridgeQueryMessage.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "records/bridge/DataQueryRequest.h"
#include "records/bridge/InvokeResponse.h"
#include "records/bridge/QueryResponse.h"
#include "platform/Errors.h"

using namespace QuarnLib;
using Platform::Record;

namespace {

using Factory = std::function<std::shared_ptr<Record>()>;

// Lets one table hold different record types behind the common Record base. Each call of the
// returned factory makes a new record with its default values.
template <class R>
Factory Make() {
  return [] { return std::make_shared<R>(); };
}

struct GoldenCase {
  const char* name;
  // Called twice per case, once for the first read and once for reading the written text again.
  Factory create;
  const char* input;
  const char* expected;  // null: the input itself
};

// A bridge envelope's Id is random; the golden texts fix it by giving it.
const GoldenCase kGolden[] = {
    {"message, all members", Make<BridgeMessage>(),
     R"({"Id":null,"TypeName":"Bridge.Tables","MethodName":"List","Parameters":["tok",5,true,null,1.5,{"a":[1]}]})",
     nullptr},
    {"message, missing members and unknown ones", Make<BridgeMessage>(),
     R"({"Extra":{"x":1},"MethodName":"List"})",
     R"({"Id":null,"TypeName":null,"MethodName":"List","Parameters":null})"},
    {"query message with page requests", Make<BridgeQueryMessage>(),
     R"({"Id":"q-1","TypeName":"T","MethodName":"M","Parameters":[],"PageSize":-1,"PageRequests":[)"
     R"({"Name":"Orders","Filters":[{"Joiner":"And","ColumnName":"Total","Text":"And Total > 5","Operator":">",)"
     R"("Tag":null,"Value":"5"}],"Sorts":[{"ColumnName":"Date","Text":null,"DirectionFlag":false}],)"
     R"("PageNumber":2,"PageSize":50}]})",
     nullptr},
    {"query message, null numbers keep their defaults", Make<BridgeQueryMessage>(),
     R"({"PageSize":null,"PageRequests":[{"Name":"A","PageNumber":null,"Sorts":[{"DirectionFlag":null}]}]})",
     R"({"Id":null,"TypeName":null,"MethodName":null,"Parameters":null,"PageSize":0,"PageRequests":[)"
     R"({"Name":"A","Filters":[],"Sorts":[{"ColumnName":null,"Text":null,"DirectionFlag":true}],)"
     R"("PageNumber":0,"PageSize":0}]})"},
    {"invoke answer", Make<BridgeResponse>(),
     R"({"Message":null,"Success":true,"Data":["token-1"],"Id":"a1"})", nullptr},
    {"invoke answer without Data", Make<BridgeResponse>(), R"({"Success":false,"Message":"denied","Id":"a2"})",
     R"({"Message":"denied","Success":false,"Data":null,"Id":"a2"})"},
    {"query answer", Make<BridgeQueryResponse>(),
     R"({"Message":"3 rows","Success":true,"Data":null,"Id":"c9","Tables":[{"Name":"T1","Rows":[)"
     R"({"Cells":[{"ColumnIndex":0,"Value":7},{"ColumnIndex":1,"Value":null}],"Index":0}],)"
     R"("PageNumber":1,"PageCount":4,"Columns":[{"Name":"id","Caption":"Id","Width":5,"TypeName":"Number",)"
     R"("Index":0,"SourceType":"Shown"},{"Name":"note","Caption":"Note","Width":0,"TypeName":"Text",)"
     R"("Index":1,"SourceType":"Hidden"}]}]})",
     nullptr},
    {"query answer, bridge member order and unknown members", Make<BridgeQueryResponse>(),
     R"({"Success":true,"Message":null,"Id":"c9","Server":"x","Tables":[{"Name":"T","Columns":[],)"
     R"("Rows":[{"Index":3,"Cells":[]}],"PageNumber":1,"PageCount":1,"Extra":[1]}]})",
     R"({"Message":null,"Success":true,"Data":null,"Id":"c9","Tables":[{"Name":"T","Rows":[)"
     R"({"Cells":[],"Index":3}],"PageNumber":1,"PageCount":1,"Columns":[]}]})"},
    {"bridge request", Make<Bridge::MethodCallRequest>(),
     R"({"Id":null,"MethodName":"Login","Parameters":["u","cA=="],"TypeName":"Bridge.Session"})", nullptr},
    {"bridge query request", Make<Bridge::DataQueryRequest>(),
     R"({"Id":null,"MethodName":"M","Parameters":[1],"TypeName":"T","PageSize":10,"PageRequests":[)"
     R"({"Filters":[],"Name":"A","PageNumber":-1,"PageSize":-1,"Sorts":[{"DirectionFlag":true,)"
     R"("ColumnName":"x","Text":"x"}]}]})",
     nullptr},
    {"bridge invoke answer", Make<Bridge::InvokeResponse>(),
     R"({"Success":false,"Message":"no such type","Id":"e1","Data":[]})", nullptr},
    {"bridge query answer", Make<Bridge::QueryResponse>(),
     R"({"Success":true,"Message":null,"Id":"q7","Tables":[{"Name":"T","Columns":[{"Name":"b",)"
     R"("Caption":"B","Width":20,"TypeName":"Flag","Index":0,"SourceType":"Shown"}],"Rows":[{"Index":0,)"
     R"("Cells":[{"ColumnIndex":0,"Value":false}]}],"PageNumber":1,"PageCount":1}]})",
     nullptr},
};

// Reads each input into a new record and compares the written text as a whole, so member order and
// explicit nulls are checked too. For example, the query answer given with Success before Message
// must be written with Message first, without Server and Extra, and with Data added as null.
TEST(WireRecords, GoldenTextsRoundTrip) {
  for (const auto& c : kGolden) {
    SCOPED_TRACE(c.name);
    auto record = c.create();
    Platform::FromJsonText(*record, c.input);
    // With no expected text the input must come back character for character, so such an input has
    // to be compact and list its members in the order the record writes them.
    EXPECT_EQ(Platform::ToJsonText(*record), c.expected ? c.expected : c.input);
    // What was written reads back to the same text.
    auto again = c.create();
    // Reads into another new record: if the first one were used again, a member that the second
    // read failed to set would still hold its old value and the comparison would pass.
    Platform::FromJsonText(*again, Platform::ToJsonText(*record));
    EXPECT_EQ(Platform::ToJsonText(*again), Platform::ToJsonText(*record));
  }
}

// A member of the wrong JSON kind must fail the read instead of being converted: the text "5" is
// no number, 1 is no bool and 1.5 is no index. The number 3000000000 is refused too, being above
// 2147483647, the largest signed 32-bit value. The cases reach into nested lists, and the last two
// cover a root that is no object and a text that breaks off.
TEST(WireRecords, WrongJsonKindsFail) {
  const std::pair<Factory, const char*> cases[] = {
      {Make<BridgeMessage>(), R"({"Parameters":{"a":1}})"},
      {Make<BridgeMessage>(), R"({"TypeName":5})"},
      {Make<BridgeQueryMessage>(), R"({"PageSize":"5"})"},
      {Make<BridgeQueryMessage>(), R"({"PageSize":3000000000})"},
      {Make<BridgeQueryMessage>(), R"({"PageRequests":[{"Filters":[{"Value":5}]}]})"},
      {Make<BridgeResponse>(), R"({"Success":"true"})"},
      {Make<BridgeResponse>(), R"({"Data":"token"})"},
      {Make<BridgeQueryResponse>(), R"({"Tables":[1]})"},
      {Make<BridgeQueryResponse>(), R"({"Tables":[{"Rows":[{"Cells":[{"ColumnIndex":1.5}]}]}]})"},
      {Make<Bridge::DataQueryRequest>(), R"({"PageRequests":[{"Sorts":[{"DirectionFlag":1}]}]})"},
      {Make<Bridge::InvokeResponse>(), R"([])"},
      {Make<BridgeMessage>(), R"({"Id":)"},
  };
  for (const auto& [create, text] : cases) {
    SCOPED_TRACE(text);
    auto record = create();
    EXPECT_THROW(Platform::FromJsonText(*record, text), Platform::FormatError);
  }
}

// Shows how an untouched message is written: a number has a value from the start and gives 0,
// while optional members that were never set give null.
TEST(WireRecords, QueryMessageWithoutOptionsWritesZeroPageSizeAndNullRequests) {
  BridgeQueryMessage message;
  message.TypeName = "T";
  message.MethodName = "M";
  // Makes the list present but empty, which is written as []. Without this call it would be absent
  // and written as null, like PageRequests here.
  message.Parameters.emplace();
  EXPECT_EQ(Platform::ToJsonText(message),
            R"({"Id":null,"TypeName":"T","MethodName":"M","Parameters":[],"PageSize":0,"PageRequests":null})");
}

// Sends an app message through the bridge's request type and back: app text, bridge request,
// bridge text, app message. The last step must give the first text again, so a member that either
// side dropped or renamed would show up as a difference.
TEST(WireRecords, AppMessageReadsIntoBridgeRequestAndBack) {
  BridgeQueryMessage message;
  message.Id = "c9";
  message.TypeName = "Bridge.Tables";
  message.MethodName = "Rows";
  // The null is an element of the list, not a missing parameter. It must keep its place, which the
  // check at index 2 relies on.
  message.Parameters = std::vector<Platform::Value>{"token", 3, nullptr};
  message.PageSize = -1;
  TablePage page;
  page.Name = "Orders";
  page.PageNumber = 2;
  page.PageSize = 25;
  FilterCondition filter;
  filter.Joiner = "Or";
  filter.ColumnName = "Total";
  filter.Operator = ">=";
  filter.Tag = "t";
  filter.Value = "10";
  filter.Column = std::make_shared<ResultColumn>();  // app only: never travels
  filter.Column->Name = "total";
  page.Filters.push_back(filter);
  SortCondition sort;
  sort.ColumnName = "Date";
  sort.Text = "Date descending";
  sort.DirectionFlag = false;
  page.Sorts.push_back(sort);
  message.PageRequests = std::vector<TablePage>{page};

  auto appText = Platform::ToJsonText(message);
  // The quotes belong to the search: without them "ColumnName", which does travel, would match as
  // well.
  EXPECT_EQ(appText.find("\"Column\""), std::string::npos);

  Bridge::DataQueryRequest request;
  Platform::FromJsonText(request, appText);
  // Stops the test here if the list is absent, because the lines below dereference it.
  ASSERT_TRUE(request.PageRequests);
  ASSERT_EQ(request.PageRequests->size(), 1u);
  const auto& bridgePage = request.PageRequests->front();
  EXPECT_EQ(bridgePage.Name, "Orders");
  EXPECT_EQ(bridgePage.PageSize, 25);
  ASSERT_EQ(bridgePage.Filters.size(), 1u);
  EXPECT_EQ(bridgePage.Filters[0].Tag, "t");
  // The filter's Text was never set. It travels as null and arrives as absent, not as an empty
  // text.
  EXPECT_EQ(bridgePage.Filters[0].Text, std::nullopt);
  ASSERT_EQ(bridgePage.Sorts.size(), 1u);
  EXPECT_FALSE(bridgePage.Sorts[0].DirectionFlag);
  EXPECT_EQ(request.Parameters->at(2), nullptr);

  BridgeQueryMessage back;
  Platform::FromJsonText(back, Platform::ToJsonText(request));
  // The bridge request writes its members in another order (MethodName before TypeName), so its
  // own text cannot be compared with appText. Only the text of the message read back can.
  EXPECT_EQ(Platform::ToJsonText(back), appText);
}

// Covers the answers' way from bridge to app, first with an invoke answer left at its defaults,
// then with a query answer holding one table. The second one also goes back to the bridge type.
TEST(WireRecords, BridgeAnswersReadIntoAppAnswers) {
  // Created and never filled: Success true, an identifier, no message.
  Bridge::InvokeResponse fresh;
  BridgeResponse read;
  Platform::FromJsonText(read, Platform::ToJsonText(fresh));
  EXPECT_TRUE(read.Success);
  EXPECT_EQ(read.Message, std::nullopt);
  ASSERT_TRUE(read.Id);
  EXPECT_EQ(read.Id->size(), 36u);
  // The bridge answer's Data was never filled, and the app side must see that as absence, not as
  // an empty list.
  EXPECT_EQ(read.Data, std::nullopt);
  // Each new answer gets an identifier of its own, so two of them never compare equal by default.
  EXPECT_NE(Bridge::InvokeResponse().Id, fresh.Id);

  Bridge::QueryResponse answer;
  answer.Message = "done";
  Bridge::ResultTable table;
  table.Name = "T";
  table.PageNumber = 1;
  table.PageCount = 2;
  // Columns use the same ResultColumn that an app FilterCondition points to, whereas tables and
  // rows have separate types on the bridge side.
  ResultColumn column;
  column.Name = "id";
  column.TypeName = "Number";
  table.Columns.push_back(column);
  Bridge::ResultRow row;
  // The cell holds only a column number, 0, and the value 42. The name "id" stands in the column
  // alone, so the lookup by name further down has to go through the table's columns.
  row.Cells.emplace_back(0, 42);
  table.Rows.push_back(row);
  answer.Tables.push_back(table);

  BridgeQueryResponse app;
  Platform::FromJsonText(app, Platform::ToJsonText(answer));
  // The app answer must take over the identifier it reads instead of keeping one of its own.
  EXPECT_EQ(app.Id, answer.Id);
  ASSERT_EQ(app.Tables.size(), 1u);
  const auto& appTable = app.Tables[0];
  EXPECT_EQ(appTable.PageCount, 2);
  EXPECT_EQ(*appTable.GetValue(appTable.Rows[0], "id"), 42);

  Bridge::QueryResponse again;
  Platform::FromJsonText(again, Platform::ToJsonText(app));
  // Compares bridge text with bridge text, since the app type writes Message before Success and
  // Rows before Columns.
  EXPECT_EQ(Platform::ToJsonText(again), Platform::ToJsonText(answer));
}

// Sets members through their names and JSON values, as a caller does who has only a name and a
// value at hand. A nested list is converted into typed records in the same step.
TEST(WireRecords, OptionsSetQueryMessageMembersByName) {
  BridgeQueryMessage message;
  Platform::SetMember(message, "PageSize", -1);
  Platform::SetMember(message, "Id", "c9");
  Platform::SetMember(message, "PageRequests", Platform::Value::parse(R"([{"Name":"A","PageNumber":3}])"));
  EXPECT_EQ(message.PageSize, -1);
  EXPECT_EQ(message.Id, "c9");
  ASSERT_TRUE(message.PageRequests);
  EXPECT_EQ(message.PageRequests->at(0).PageNumber, 3);
  EXPECT_FALSE(Platform::HasMember(message, "Unknown"));
  // The wrong kind gives ArgumentError here, whereas the same mistake in a JSON text that is being
  // read gives FormatError.
  EXPECT_THROW(Platform::SetMember(message, "PageSize", "ten"), Platform::ArgumentError);
}

// Column can be set by name, but it stays with the one condition it was set on: neither copying
// the record nor reading it from JSON carries it over.
TEST(WireRecords, ConditionColumnIsAnAppOnlyCopy) {
  FilterCondition filter;
  Platform::SetMember(filter, "Column", Platform::Value::parse(R"({"Name":"n","Caption":"N","Index":2})"));
  ASSERT_TRUE(filter.Column);
  EXPECT_EQ(filter.Column->Index, 2);
  auto copy = Platform::CopyRecord(filter);
  // The copy has no column at all, not a shared pointer to the original's. Code that needs it on a
  // copy has to set it again.
  EXPECT_EQ(copy->Column, nullptr);

  FilterCondition read;
  // An app-only member in the text is skipped without an error, and the members after it are still
  // read.
  Platform::FromJsonText(read, R"({"Column":{"Name":"x"},"Value":"1"})");
  EXPECT_EQ(read.Column, nullptr);
  EXPECT_EQ(read.Value, "1");
  // A new sort condition sorts ascending.
  EXPECT_TRUE(SortCondition().DirectionFlag);
  // Both sides need the same default, or a sort that leaves the flag out would change direction on
  // its way across.
  EXPECT_TRUE(Bridge::SortCondition().DirectionFlag);
}

// Absent and empty are different states: a text without PageRequests leaves the member absent, and
// ResetPageRequests turns that into a present, empty list that can be filled.
TEST(WireRecords, BridgeRequestWithoutPageRequestsGetsAnEmptyList) {
  Bridge::DataQueryRequest request;
  Platform::FromJsonText(request, R"({"TypeName":"T","MethodName":"M","PageSize":-1})");
  EXPECT_EQ(request.PageRequests, std::nullopt);
  EXPECT_EQ(request.Parameters, std::nullopt);
  request.ResetPageRequests();
  ASSERT_TRUE(request.PageRequests);
  EXPECT_TRUE(request.PageRequests->empty());
}

}  // namespace

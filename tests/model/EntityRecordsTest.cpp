// Saved entities and the small records: member names, order, defaults and
// JSON, which the store, the forms and set-by-name all rely on.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/store/AppSettings.h"
#include "model/store/BridgeProfile.h"
#include "model/store/ChartDefinition.h"
#include "records/ChartPoint.h"
#include "model/store/ColorOption.h"
#include "records/ColumnDefinition.h"
#include "model/store/ConnectionProfile.h"
#include "model/Constants.h"
#include "records/FileNode.h"
#include "model/store/FormField.h"
#include "model/store/FormTable.h"
#include "platform/Errors.h"

using namespace QuarnLib;
using Platform::Record;

namespace {

// Gives back a factory rather than a record, so one table can hold records of different classes
// and the loop can build two fresh ones of each: one checked untouched, one filled by name.
template <class R>
std::function<std::shared_ptr<Record>()> Make() {
  return [] { return std::make_shared<R>(); };
}

TEST(EntityRecords, NewRecordsWriteEveryMemberInDeclaredOrder) {
  // Adjacent raw strings are joined at compile time, so each golden text is one line without
  // spaces. It is compared as text, so moving a member in a record's declaration fails here even
  // when the values agree.
  const std::pair<std::function<std::shared_ptr<Record>()>, const char*> cases[] = {
      {Make<BridgeProfile>(),
       R"({"Id":0,"Host":null,"Port":0,"UseSsl":false,"UserName":null,"Password":null,"Timeout":0})"},
      {Make<ConnectionProfile>(),
       R"({"Id":0,"Kind":0,"Name":null,"Host":null,"Port":0,"Database":null,"OptionA":false,"UserName":null,)"
       R"("Password":null,"OptionB":false,"ExtraText":null})"},
      {Make<AppSettings>(),
       R"({"Id":0,"BackgroundName":null,"ThemeColorName":null,"VisibleRows":0,"PageSize":0,)"
       R"("LogExceptions":false,"SpareSwitch":false,"ShowStatusBar":false,"PrimaryColorName":null,)"
       R"("SecondaryColorName":null,"PanelColorName":null,"PrimaryColorHex":null,"SecondaryColorHex":null,)"
       R"("PanelColorHex":null,"UseButtonImage":false,"InProcessBridge":false})"},
      {Make<ColorOption>(), R"({"Id":0,"Name":null,"Value":null})"},
      {Make<ChartDefinition>(),
       R"({"Id":0,"Key":0,"Name":null,"ChartType":null,"ChartOption":null,"TableName":null,"XColumn":null,)"
       R"("DateGrouping":null,"YColumn1":null,"YColumn2":null,"YColumn3":null,"Aggregate":null})"},
      {Make<FormTable>(), R"({"Id":0,"Key":0,"TableName":null})"},
      {Make<FormField>(),
       R"({"Id":0,"FormTableId":0,"Name":null,"Position":0,"IsKey":false,"IsExcluded":false,"FieldType":null,)"
       R"("ExtraNumber1":0,"ExtraNumber2":0})"},
      {Make<ColumnDefinition>(),
       R"({"Name":null,"DataType":null,"Length":0,"Precision":0,"Scale":0,"OptionA":false,"OptionB":false,)"
       R"("OptionC":false,"ExtraText":null})"},
      {Make<FileNode>(), R"({"Name":null,"FullPath":null,"IsDirectory":false})"},
      {Make<ChartPoint>(), R"({"X":null,"Y1":null,"Y2":null,"Y3":null})"},
  };
  for (const auto& [create, golden] : cases) {
    auto record = create();
    SCOPED_TRACE(record->Descriptor().TypeName());
    EXPECT_EQ(Platform::ToJsonText(*record), golden);
    // Every member set by name reads back the same text.
    auto filled = create();
    // The golden text doubles as the list of member names. Its values are swapped in place for
    // ones that differ from the defaults, so {"Id":0,"Name":null,"Value":null} becomes
    // {"Id":7,"Name":"t","Value":"t"}.
    auto json = Platform::Value::parse(golden);
    for (auto& [key, value] : json.items())
      if (value.is_null()) value = "t";
      else if (value.is_number()) value = 7;
      else if (value.is_boolean()) value = true;
    // A member that FromJson cannot reach by name keeps its 0, false or null and so differs from
    // the 7, true or "t" expected after it.
    Platform::FromJson(*filled, json);
    EXPECT_EQ(Platform::ToJson(*filled), json);
  }
}

TEST(EntityRecords, AbsentAndEmptyTextsStayApart) {
  // A connect builder tells an absent Database from an empty one.
  ConnectionProfile profile;
  // Database is given as empty text, Password as null and Port as null. The two texts keep that
  // difference, while Port has no null state and falls back to 0.
  Platform::FromJsonText(profile, R"({"Kind":4,"Database":"","Password":null,"Port":null})");
  EXPECT_EQ(profile.Database, "");
  EXPECT_EQ(profile.Password, std::nullopt);
  EXPECT_EQ(profile.Port, 0);
  // Writing must keep the difference as well, or a profile would change meaning on its way through
  // JSON.
  EXPECT_EQ(Platform::ToJson(profile)["Database"], "");
  EXPECT_TRUE(Platform::ToJson(profile)["Password"].is_null());
}

TEST(EntityRecords, NewProfileNumbers) {
  EXPECT_EQ(ConnectionProfile::DefaultPort(DatabaseKind::PostgreSql), 5432);
  EXPECT_EQ(ConnectionProfile::DefaultPort(DatabaseKind::MySql), 3306);
  EXPECT_EQ(ConnectionProfile::DefaultPort(DatabaseKind::DB2), 50000);
  // SQL Server gets 0 where the three kinds above get a real port, so a caller cannot take the
  // result as a usable port for each kind.
  EXPECT_EQ(ConnectionProfile::DefaultPort(DatabaseKind::SqlServer), 0);
  EXPECT_EQ(BridgeProfile::NewProfilePort, 12345);
  EXPECT_EQ(BridgeProfile::NewProfileTimeout, 15);
}

TEST(EntityRecords, ChartPointBindsByMemberName) {
  // The arguments fill X, Y1, Y2 and Y3 in that order, and each keeps its own JSON type: text,
  // fraction, null and whole number.
  ChartPoint point("2024-01", 3.5, nullptr, 7);
  EXPECT_EQ(Platform::GetMember(point, "X"), "2024-01");
  EXPECT_EQ(Platform::GetMember(point, "Y1"), 3.5);
  EXPECT_TRUE(Platform::GetMember(point, "Y2").is_null());
  EXPECT_EQ(Platform::GetMember(point, "Y3"), 7);
}

TEST(EntityRecords, FileNodeParentIsNeverWritten) {
  auto root = std::make_shared<FileNode>();
  root->Name = "Documents";
  root->IsDirectory = true;
  FileNode child;
  child.Name = "a.csv";
  child.FullPath = "/d/a.csv";
  child.Parent = root;
  // Parent is set at this point, so its absence from the text shows that the writer leaves it out,
  // not that it was empty.
  EXPECT_EQ(Platform::ToJsonText(child), R"({"Name":"a.csv","FullPath":"/d/a.csv","IsDirectory":false})");
  // Lookup by name still reaches Parent and gives an object with its own members. Leaving a member
  // out of the JSON must therefore not remove it from name access.
  EXPECT_EQ(Platform::GetMember(child, "Parent")["Name"], "Documents");
  // The column keys of the file list and the folder form's key.
  Platform::SetMember(child, "Name", "b.csv");
  EXPECT_EQ(Platform::GetMember(child, "Name"), "b.csv");
  EXPECT_EQ(Platform::GetMember(child, "IsDirectory"), false);
}

}  // namespace

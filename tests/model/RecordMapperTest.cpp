// The SQLite mapper over record descriptors, on a small record of its own.
#include <gtest/gtest.h>

#include "model/store/RecordMapper.h"
#include "model/store/SqliteConnection.h"
#include "model/store/StorageError.h"
#include "platform/RecordBuilder.h"
#include "support/TempFolder.h"

using namespace QuarnLib;
using Platform::Value;

namespace {

// Gives the mapper one field of each kind it is tested with, among them a nullable text and a
// free-form JSON value. AppOnly() applies to the field named just before it, so Note gets no
// column: it reads back empty and cannot be used in a filter. The descriptor is built once in a
// function static, so the returned reference stays valid and is shared by all instances.
struct Gadget : Platform::Record {
  int32_t Id = 0;
  std::optional<std::string> Name;
  int32_t Count = 0;
  bool Active = false;
  double Ratio = 0;
  Value Extra;
  std::string Note;  // app-only: never stored
  const Platform::RecordDescriptor& Descriptor() const override {
    static const auto d = Platform::RecordBuilder<Gadget>("Gadget")
                              .Int32("Id", &Gadget::Id)
                              .OptionalText("Name", &Gadget::Name)
                              .Int32("Count", &Gadget::Count)
                              .Bool("Active", &Gadget::Active)
                              .Double("Ratio", &Gadget::Ratio)
                              .Dynamic("Extra", &Gadget::Extra)
                              .Text("Note", &Gadget::Note)
                              .AppOnly()
                              .Build();
    return d;
  }
};

// Has no Id, so there is nothing to use as a key and EnsureTables must refuse it.
struct NoKey : Platform::Record {
  std::string Name;
  const Platform::RecordDescriptor& Descriptor() const override {
    static const auto d = Platform::RecordBuilder<NoKey>("NoKey").Text("Name", &NoKey::Name).Build();
    return d;
  }
};

// Leaves Id at 0, since Insert assigns it, and keeps Ratio, Extra and Note at their defaults.
Gadget MakeGadget(std::optional<std::string> name, int32_t count, bool active) {
  Gadget g;
  g.Name = std::move(name);
  g.Count = count;
  g.Active = active;
  return g;
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty table whose Ids
// begin at 1. The literal Ids in the tests rely on that.
class RecordMapperTest : public ::testing::Test {
 protected:
  void SetUp() override { RecordMapper::EnsureTables(db, {&RecordMapper::DescriptorOf<Gadget>()}); }

  // Must stay above db: the connection's path comes from the folder, and members are destroyed in
  // reverse order, so the database closes before its folder goes.
  QuarnTest::TempFolder folder;
  SqliteConnection db{folder / "test.sqlite"};
};

TEST_F(RecordMapperTest, InsertAssignsIdsAndRowsRoundTripInIdOrder) {
  // Pasted into an SQL statement, this text would end the string literal and drop the table. It
  // must come back as plain data.
  const std::string hostile = "x'); DROP TABLE \"Gadget\"; --";
  Gadget a = MakeGadget(hostile, 7, true);
  a.Ratio = 2.5;
  a.Extra = Value::parse(R"({"k":[1,"two",null]})");
  a.Note = "not stored";
  Gadget b = MakeGadget(std::nullopt, -3, false);
  Gadget c = MakeGadget("Grüße \"quoted\"", 0, false);
  RecordMapper::Insert(db, a);
  RecordMapper::Insert(db, b);
  RecordMapper::Insert(db, c);
  // Insert writes the generated key into the record it was given, which is why it needs a
  // non-const object.
  EXPECT_EQ(a.Id, 1);
  EXPECT_EQ(b.Id, 2);
  EXPECT_EQ(c.Id, 3);

  auto rows = RecordMapper::Select<Gadget>(db);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->Name, hostile);
  EXPECT_EQ(rows[0]->Count, 7);
  EXPECT_TRUE(rows[0]->Active);
  EXPECT_DOUBLE_EQ(rows[0]->Ratio, 2.5);
  EXPECT_EQ(rows[0]->Extra, a.Extra);
  // The record had a Note when it was saved, but the row read back holds only the default.
  EXPECT_EQ(rows[0]->Note, "");
  EXPECT_EQ(rows[1]->Name, std::nullopt);
  EXPECT_EQ(rows[1]->Count, -3);
  EXPECT_TRUE(rows[1]->Extra.is_null());
  EXPECT_EQ(rows[2]->Name, "Grüße \"quoted\"");
}

TEST_F(RecordMapperTest, FiltersMatchEveryConditionExactly) {
  // The elements of a braced list are const, so the loop takes copies that Insert can write the
  // new Id into. Ids follow the list order: "Alpha" is 2, the inactive "alpha" is 4, the row
  // without a name is 6.
  for (auto g : {MakeGadget("alpha", 1, true), MakeGadget("Alpha", 1, true), MakeGadget("alpha", 2, true),
                 MakeGadget("alpha", 1, false), MakeGadget("' OR 1=1 --", 1, true),
                 MakeGadget(std::nullopt, 3, false)})
    RecordMapper::Insert(db, g);

  struct Case {
    RecordFilter filter;
    std::vector<int32_t> ids;
  };
  // Conditions are joined by AND, and text is compared with regard to case. Name "alpha" finds 1,
  // 3 and 4; adding Count 1 drops row 3, and adding Active true drops row 4. A null value finds
  // the row whose Name is NULL, which a plain SQL "=" would never match. An empty filter selects
  // all rows.
  const std::vector<Case> cases = {
      {{{"Name", "alpha"}}, {1, 3, 4}},
      {{{"Name", "alpha"}, {"Count", 1}}, {1, 4}},
      {{{"Name", "alpha"}, {"Count", 1}, {"Active", true}}, {1}},
      {{{"Active", false}}, {4, 6}},
      {{{"Name", "ALPHA"}}, {}},
      {{{"Name", "' OR 1=1 --"}}, {5}},
      {{{"Name", nullptr}}, {6}},
      {{{"Name", nullptr}, {"Count", 1}}, {}},
      {{}, {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    std::vector<int32_t> ids;
    for (const auto& row : RecordMapper::Select<Gadget>(db, c.filter)) ids.push_back(row->Id);
    EXPECT_EQ(ids, c.ids) << Value(c.filter.empty() ? Value() : c.filter[0].Value).dump();
  }
  EXPECT_EQ(RecordMapper::First<Gadget>(db, {{"Count", 2}})->Id, 3);
  EXPECT_EQ(RecordMapper::First<Gadget>(db, {{"Count", 99}}), nullptr);
  // An unknown name and an app-only field both throw. Ignoring the condition instead would quietly
  // return too many rows.
  EXPECT_THROW(RecordMapper::Select<Gadget>(db, {{"Missing", 1}}), Platform::MemberNotFound);
  EXPECT_THROW(RecordMapper::Select<Gadget>(db, {{"Note", "x"}}), Platform::MemberNotFound);
}

TEST_F(RecordMapperTest, UpdateAndDeleteGoByIdAndIgnoreMissingRows) {
  Gadget a = MakeGadget("a", 1, false);
  Gadget b = MakeGadget("b", 2, false);
  RecordMapper::Insert(db, a);
  RecordMapper::Insert(db, b);

  a.Name = std::nullopt;
  a.Count = 10;
  a.Active = true;
  RecordMapper::Update(db, a);
  // No row has Id 42. Update must not insert one and Delete must not throw; the row count below
  // shows that nothing was added or lost.
  Gadget ghost = MakeGadget("ghost", 5, true);
  ghost.Id = 42;
  RecordMapper::Update(db, ghost);
  RecordMapper::Delete(db, ghost);

  auto rows = RecordMapper::Select<Gadget>(db);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Name, std::nullopt);
  EXPECT_EQ(rows[0]->Count, 10);
  EXPECT_TRUE(rows[0]->Active);
  EXPECT_EQ(rows[1]->Name, "b");

  // b holds the highest Id, 2. A plain INTEGER PRIMARY KEY would hand out 2 again after this
  // delete.
  RecordMapper::Delete(db, b);
  Gadget c = MakeGadget("c", 3, false);
  RecordMapper::Insert(db, c);
  EXPECT_EQ(c.Id, 3) << "AUTOINCREMENT never reuses the Id of a deleted last row";
  ASSERT_EQ(RecordMapper::Select<Gadget>(db).size(), 2u);
}

TEST_F(RecordMapperTest, AnOlderTableGainsMissingColumnsAndKeepsItsRows) {
  db.Execute("DROP TABLE \"Gadget\"");
  // Table and column are in lower case on purpose. SQLite ignores case in identifiers, so
  // EnsureTables has to recognise name as the existing Name column; adding it again would fail as
  // a duplicate.
  db.Execute("CREATE TABLE gadget (Id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)");
  db.Execute("INSERT INTO gadget (name) VALUES ('old one')");

  RecordMapper::EnsureTables(db, {&RecordMapper::DescriptorOf<Gadget>()});
  RecordMapper::EnsureTables(db, {&RecordMapper::DescriptorOf<Gadget>()});  // nothing left to add

  auto rows = RecordMapper::Select<Gadget>(db);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->Id, 1);
  EXPECT_EQ(rows[0]->Name, "old one");
  // The row was written before these columns existed, so it has to read as zero and false.
  EXPECT_EQ(rows[0]->Count, 0);
  EXPECT_FALSE(rows[0]->Active);
  EXPECT_DOUBLE_EQ(rows[0]->Ratio, 0);

  Gadget g = MakeGadget("new", 4, true);
  RecordMapper::Insert(db, g);
  EXPECT_EQ(g.Id, 2);
  EXPECT_EQ(RecordMapper::First<Gadget>(db, {{"Active", true}})->Count, 4);
}

TEST_F(RecordMapperTest, RefusesRecordsWithoutKeyAndReportsDatabaseFailures) {
  EXPECT_THROW(RecordMapper::EnsureTables(db, {&RecordMapper::DescriptorOf<NoKey>()}), Platform::ArgumentError);
  // Takes the table away so that the insert fails inside the database.
  db.Execute("DROP TABLE \"Gadget\"");
  Gadget g = MakeGadget("x", 1, true);
  EXPECT_THROW(RecordMapper::Insert(db, g), StorageError);
  EXPECT_FALSE(db.InTransaction()) << "a failed save rolls its transaction back";
  // SQLite can create a missing database file but not a missing folder, so opening fails.
  EXPECT_THROW(SqliteConnection(folder / "missing-folder/x.sqlite"), StorageError);
}

}  // namespace

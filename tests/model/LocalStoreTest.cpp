// The local repository: tables, settings row, entity round trips, lookups by
// key, and secrets kept only in protected form on disk.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "model/store/AppSettings.h"
#include "toolkit/TextHelpers.h"
#include "model/store/BridgeProfile.h"
#include "model/store/ChartDefinition.h"
#include "model/store/ColorOption.h"
#include "model/store/ConnectionProfile.h"
#include "model/Constants.h"
#include "model/store/FormField.h"
#include "model/store/FormTable.h"
#include "model/store/LocalStore.h"
#include "model/store/SecretProtector.h"
#include "model/store/SqliteConnection.h"
#include "model/store/StorageError.h"
#include "model/validation/BridgeProfileValidator.h"
#include "model/validation/MessageTexts.h"
#include "StoreFixture.h"

using namespace QuarnLib;
using Platform::ToJson;

namespace {

// Turns records into JSON values so that lists compare by content. Comparing the shared pointers
// directly would compare addresses.
template <class R>
std::vector<Platform::Value> Json(const std::vector<std::shared_ptr<R>>& rows) {
  std::vector<Platform::Value> out;
  for (const auto& row : rows) out.push_back(ToJson(*row));
  return out;
}

std::string Upper(std::string text) {
  // toupper is defined for unsigned char values and EOF only, so a negative char has to be
  // converted before the call.
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// One raw column of one row, as the file holds it.
std::string RawCell(const std::string& table, const std::string& column, int32_t id) {
  // Opens its own connection to the file, so the store's conversion of protected values is
  // bypassed. The id is bound, but table and column are joined into the text because SQL cannot
  // bind identifiers.
  SqliteConnection db(LocalStore::DatabasePath());
  auto statement = db.Prepare("SELECT \"" + column + "\" FROM \"" + table + "\" WHERE Id = ?");
  statement.Bind(1, id);
  EXPECT_TRUE(statement.Step());
  auto cell = statement.Column(0);
  // NULL and numbers come back as empty text, so this helper suits text columns and cannot tell
  // NULL from an empty string.
  return cell.is_string() ? cell.get<std::string>() : "";
}

using LocalStoreTest = QuarnTest::StoreFixture;

TEST_F(LocalStoreTest, InitCreatesTheSevenTablesAndKeepsTheFirstSettingsRow) {
  EXPECT_EQ(LocalStore::DatabasePath(), folder / "quarn.sqlite");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Id, 1);
  EXPECT_EQ(settings->BackgroundName, "Ninth");
  EXPECT_EQ(settings->PageSize, 20);
  EXPECT_TRUE(settings->ShowStatusBar);

  std::vector<std::string> tables;
  {
    // The inner block closes this connection before Init is called again on the same file.
    SqliteConnection db(LocalStore::DatabasePath());
    // SQLite creates sqlite_sequence by itself for AUTOINCREMENT tables, so it is left out of the
    // list.
    auto statement = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' ORDER BY name");
    while (statement.Step()) tables.push_back(statement.Column(0).get<std::string>());
  }
  EXPECT_EQ(tables, (std::vector<std::string>{"AppSettings", "BridgeProfile", "ChartDefinition", "ColorOption",
                                              "ConnectionProfile", "FormField", "FormTable"}));

  // These defaults differ from the stored row, which makes it visible which of the two Init
  // returns.
  AppSettings other;
  other.BackgroundName = "Other";
  other.PageSize = 99;
  auto again = LocalStore::Init(folder.Path(), other);
  EXPECT_EQ(ToJson(*again), ToJson(*settings)) << "a second Init returns the stored row";
  // An insert writes the new Id into the record, so an Id still at 0 shows that none took place.
  EXPECT_EQ(other.Id, 0) << "the new defaults were not inserted";

  // A page size of 0 is a stored value like any other. The next Init must return it and not put a
  // default in its place.
  settings->PageSize = 0;
  settings->PrimaryColorHex = "#0090DF";
  LocalStore::UpdateSettings(*settings);
  EXPECT_EQ(ToJson(*LocalStore::Init(folder.Path(), other)), ToJson(*settings));
}

TEST_F(LocalStoreTest, AnOlderFileGainsMissingColumnsAndKeepsItsRows) {
  // A separate folder holds a hand-made file with two tables and few columns. The other five
  // tables are missing too, as is most of what a profile needs.
  QuarnTest::TempFolder old;
  {
    SqliteConnection db(old / "quarn.sqlite");
    db.Execute("CREATE TABLE AppSettings (Id INTEGER PRIMARY KEY AUTOINCREMENT, BackgroundName TEXT, PageSize INTEGER)");
    db.Execute("INSERT INTO AppSettings (BackgroundName, PageSize) VALUES ('Kept', 7)");
    db.Execute("CREATE TABLE ConnectionProfile (Id INTEGER PRIMARY KEY AUTOINCREMENT, Kind INTEGER, Name TEXT)");
    db.Execute("INSERT INTO ConnectionProfile (Kind, Name) VALUES (4, 'old pg')");
  }
  // Defaults count only when there is no settings row. Here one exists, so "Kept" and 7 win over
  // "New".
  AppSettings defaults;
  defaults.BackgroundName = "New";
  auto stored = LocalStore::Init(old.Path(), defaults);
  EXPECT_EQ(stored->Id, 1);
  EXPECT_EQ(stored->BackgroundName, "Kept");
  EXPECT_EQ(stored->PageSize, 7);
  EXPECT_FALSE(stored->ShowStatusBar) << "a column added later reads NULL as false";
  EXPECT_EQ(stored->VisibleRows, 0);

  // Init has moved the store to the older file, so this call reads from there. The row was
  // inserted with kind 4, which is the value of PostgreSql.
  auto rows = LocalStore::GetConnections(DatabaseKind::PostgreSql);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->Name, "old pg");
  EXPECT_EQ(rows[0]->Port, 0);
  EXPECT_FALSE(rows[0]->OptionA);
  EXPECT_EQ(rows[0]->Password, std::nullopt);
  // Writes to a column the file did not have at first, so the added columns must accept values as
  // well as read as NULL.
  rows[0]->Password = "cHc=";
  LocalStore::UpdateConnection(*rows[0]);
  EXPECT_EQ(LocalStore::GetConnections(DatabaseKind::PostgreSql)[0]->Password, "cHc=");
}

TEST_F(LocalStoreTest, EveryEntityRoundTripsThroughInsertGetUpdateDelete) {
  BridgeProfile bridge;
  bridge.Host = "bridge.example";
  bridge.Port = 12345;
  bridge.UseSsl = true;
  bridge.UserName = "ops";
  bridge.Password = "b3Bz";
  bridge.Timeout = 15;
  LocalStore::InsertBridgeProfile(bridge);
  // Insert writes the generated Id back into the caller's record. The comparisons below depend on
  // it, because ToJson includes the Id.
  EXPECT_EQ(bridge.Id, 1);
  EXPECT_EQ(Json(LocalStore::GetBridgeProfiles()), std::vector{ToJson(bridge)});
  bridge.Timeout = 0;
  // A value set earlier must be able to go back to absent, so the update has to write NULL and not
  // skip the member.
  bridge.Password = std::nullopt;
  LocalStore::UpdateBridgeProfile(bridge);
  EXPECT_EQ(Json(LocalStore::GetBridgeProfiles()), std::vector{ToJson(bridge)});

  ColorOption colour;
  colour.Name = "Teal";
  colour.Value = "#03A6A5";
  LocalStore::InsertColorOption(colour);
  colour.Value = "#03A6A6";
  LocalStore::UpdateColorOption(colour);
  EXPECT_EQ(Json(LocalStore::GetColorOptions()), std::vector{ToJson(colour)});

  ConnectionProfile pg = QuarnTest::ConnectionOf(DatabaseKind::PostgreSql, "pg");
  pg.OptionB = true;
  pg.ExtraText = "extra";
  pg.Password = "cGc=";
  LocalStore::InsertConnection(pg);
  pg.Port = 5433;
  LocalStore::UpdateConnection(pg);
  EXPECT_EQ(Json(LocalStore::GetConnections(DatabaseKind::PostgreSql)), std::vector{ToJson(pg)});

  FormField field;
  field.Name = "Amount";
  field.Position = 1;
  field.IsKey = true;
  field.FieldType = "Number";
  field.ExtraNumber1 = 3;
  LocalStore::InsertFormField(DatabaseKind::SqlServer, "dbo.Orders", field);
  // The caller does not set FormTableId. The insert finds or creates the form row for this kind
  // and table and fills it in; asking for the same form again must give the same Id.
  EXPECT_EQ(field.FormTableId, LocalStore::GetOrCreateFormTable(DatabaseKind::SqlServer, "dbo.Orders")->Id);
  field.IsExcluded = true;
  LocalStore::UpdateFormField(field);
  EXPECT_EQ(Json(LocalStore::GetFormFields(DatabaseKind::SqlServer, "dbo.Orders")), std::vector{ToJson(field)});

  ChartDefinition chart = QuarnTest::ValidChart(DatabaseKind::MySql, "orders", "Sales");
  LocalStore::InsertChart(chart);
  chart.YColumn2 = "count";
  LocalStore::UpdateChart(chart);
  EXPECT_EQ(Json(LocalStore::GetCharts(DatabaseKind::MySql, "orders")), std::vector{ToJson(chart)});

  // The deletes use the same records, whose Ids were filled in by the inserts.
  LocalStore::DeleteBridgeProfile(bridge);
  LocalStore::DeleteColorOption(colour);
  LocalStore::DeleteConnection(pg);
  LocalStore::DeleteFormField(field);
  LocalStore::DeleteChart(chart);
  EXPECT_TRUE(LocalStore::GetBridgeProfiles().empty());
  EXPECT_TRUE(LocalStore::GetColorOptions().empty());
  EXPECT_TRUE(LocalStore::GetConnections(DatabaseKind::PostgreSql).empty());
  EXPECT_TRUE(LocalStore::GetFormFields(DatabaseKind::SqlServer, "dbo.Orders").empty());
  EXPECT_TRUE(LocalStore::GetCharts(DatabaseKind::MySql, "orders").empty());

  // A colour with an unknown Id is passed over quietly. Bridge and connection profiles behave
  // differently: updating one whose row is gone raises StorageError, as the last test shows.
  ColorOption ghost;
  ghost.Id = 77;
  ghost.Name = "ghost";
  LocalStore::UpdateColorOption(ghost);
  LocalStore::DeleteColorOption(ghost);
  EXPECT_TRUE(LocalStore::GetColorOptions().empty()) << "an unknown Id changes nothing and raises nothing";
}

TEST_F(LocalStoreTest, LookupsMatchKindsAndKeysExactly) {
  // The MySQL row sits between the two Oracle rows, so the result shows both the filter by kind
  // and the order of insertion.
  for (auto [kind, name] : std::vector<std::pair<int32_t, std::string>>{
           {DatabaseKind::Oracle, "ora1"}, {DatabaseKind::MySql, "my"}, {DatabaseKind::Oracle, "ora2"}}) {
    auto p = QuarnTest::ConnectionOf(kind, name);
    LocalStore::InsertConnection(p);
  }
  std::vector<std::string> names;
  for (const auto& p : LocalStore::GetConnections(DatabaseKind::Oracle)) names.push_back(*p->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"ora1", "ora2"}));
  EXPECT_TRUE(LocalStore::GetConnections(DatabaseKind::DB2).empty());

  // A form is found by kind and exact name. The same pair gives the same row, while other letter
  // case or another kind gives a new one.
  auto orders = LocalStore::GetOrCreateFormTable(DatabaseKind::SqlServer, "Orders");
  EXPECT_EQ(LocalStore::GetOrCreateFormTable(DatabaseKind::SqlServer, "Orders")->Id, orders->Id);
  EXPECT_NE(LocalStore::GetOrCreateFormTable(DatabaseKind::SqlServer, "orders")->Id, orders->Id);
  EXPECT_NE(LocalStore::GetOrCreateFormTable(DatabaseKind::PostgreSql, "Orders")->Id, orders->Id);
  // The quotes belong to the name. Joined into the SQL text they would turn the condition into one
  // that is true for each row and return an existing form.
  EXPECT_NE(LocalStore::GetOrCreateFormTable(DatabaseKind::SqlServer, "Orders' OR '1'='1")->Id, orders->Id);
  // In SQL, NULL = NULL is not true. If an absent name is stored as NULL, a plain comparison would
  // miss the row and the second call would add another.
  auto absent = LocalStore::GetOrCreateFormTable(DatabaseKind::SqlServer, std::nullopt);
  EXPECT_EQ(LocalStore::GetOrCreateFormTable(DatabaseKind::SqlServer, std::nullopt)->Id, absent->Id);

  // Reading the fields of an unknown form gives an empty list but also creates the form row, which
  // the count below confirms. Key 5 is the value of DB2.
  EXPECT_TRUE(LocalStore::GetFormFields(DatabaseKind::DB2, "NoForm").empty());
  {
    SqliteConnection db(LocalStore::DatabasePath());
    auto statement = db.Prepare("SELECT COUNT(*) FROM FormTable WHERE Key = 5 AND TableName = 'NoForm'");
    ASSERT_TRUE(statement.Step());
    EXPECT_EQ(statement.Column(0), 1) << "loading the fields left one new form row";
  }

  // The three charts differ from each other in kind or in letter case. Only the first matches both
  // parts of the lookup, hence one result with Id 1.
  for (auto [key, table] : std::vector<std::pair<int32_t, std::string>>{
           {DatabaseKind::MySql, "orders"}, {DatabaseKind::MySql, "Orders"}, {DatabaseKind::Oracle, "orders"}}) {
    ChartDefinition chart = QuarnTest::ValidChart(key, table, "c");
    LocalStore::InsertChart(chart);
  }
  auto charts = LocalStore::GetCharts(DatabaseKind::MySql, "orders");
  ASSERT_EQ(charts.size(), 1u);
  EXPECT_EQ(charts[0]->Id, 1);
}

TEST_F(LocalStoreTest, SecretsNeverReachTheFileInAReadableOrEncodedForm) {
  const std::string pgPlain = "Pg-S3cret!";
  const std::string accessPlain = "Acc-Pa55";
  const std::string accessDbPlain = "DbFile-Pa55";
  const std::string bridgePlain = "Bridge-S3cret";

  ConnectionProfile pg = QuarnTest::ConnectionOf(DatabaseKind::PostgreSql, "pg");
  // Records carry passwords as Base64 text. The store adds its protection when writing and removes
  // it when reading, so callers handle the Base64 form alone.
  pg.Password = Toolkit::TextHelpers::ToBase64Text(pgPlain);
  ConnectionProfile access = QuarnTest::ConnectionOf(DatabaseKind::Access, "acc");
  access.Host = "/files/sales.accdb";
  access.Password = Toolkit::TextHelpers::ToBase64Text(accessPlain);
  // For Access the Database member holds a second password and is protected like the first. For
  // other kinds it is a plain name.
  access.Database = Toolkit::TextHelpers::ToBase64Text(accessDbPlain);
  ConnectionProfile marked = QuarnTest::ConnectionOf(DatabaseKind::MySql, "plain db name");
  // An ordinary database name that starts with ~ must be stored and read back unchanged.
  marked.Database = "~not-a-secret";
  BridgeProfile bridge;
  bridge.Host = "bridge";
  bridge.Port = 12345;
  bridge.Password = Toolkit::TextHelpers::ToBase64Text(bridgePlain);
  LocalStore::InsertConnection(pg);
  LocalStore::InsertConnection(access);
  LocalStore::InsertConnection(marked);
  LocalStore::InsertBridgeProfile(bridge);
  EXPECT_EQ(pg.Password, Toolkit::TextHelpers::ToBase64Text(pgPlain)) << "the caller keeps the stored form";
  EXPECT_EQ(access.Database, Toolkit::TextHelpers::ToBase64Text(accessDbPlain));

  // The whole file is read as bytes, so the search also covers areas that no query would return.
  const std::string file = QuarnTest::ReadFileBytes(LocalStore::DatabasePath());
  ASSERT_NE(file.find("db.example"), std::string::npos) << "the scan sees stored texts";
  // Four secrets in four forms make 16 searches: plain, Base64, and MD5 in lower and upper case.
  // Base64 is included because it is the form the records carry.
  for (const auto& plain : {pgPlain, accessPlain, accessDbPlain, bridgePlain})
    for (const auto& form : {plain, Toolkit::TextHelpers::ToBase64Text(plain), Toolkit::TextHelpers::Md5Hex(plain), Upper(Toolkit::TextHelpers::Md5Hex(plain))})
      EXPECT_EQ(file.find(form), std::string::npos) << "found " << form;
  EXPECT_TRUE(SecretProtector::IsProtected(RawCell("ConnectionProfile", "Password", pg.Id)));
  EXPECT_TRUE(SecretProtector::IsProtected(RawCell("ConnectionProfile", "Database", access.Id)));
  EXPECT_EQ(RawCell("ConnectionProfile", "Database", pg.Id), "sales") << "other kinds' database names stay plain";
  EXPECT_EQ(RawCell("ConnectionProfile", "Database", marked.Id), "~not-a-secret");

  // After the file has been checked, the values must still come back as the callers supplied them.
  // Protection that could not be undone would pass the checks above and fail here.
  EXPECT_EQ(Json(LocalStore::GetConnections(DatabaseKind::PostgreSql)), std::vector{ToJson(pg)});
  EXPECT_EQ(Json(LocalStore::GetConnections(DatabaseKind::Access)), std::vector{ToJson(access)});
  EXPECT_EQ(Json(LocalStore::GetConnections(DatabaseKind::MySql)), std::vector{ToJson(marked)});
  EXPECT_EQ(Json(LocalStore::GetBridgeProfiles()), std::vector{ToJson(bridge)});
}

TEST_F(LocalStoreTest, ALegacyValueReadsAsItIsAndIsProtectedAtItsNextUpdate) {
  const std::string legacy = Toolkit::TextHelpers::ToBase64Text("legacy-password");
  {
    SqliteConnection db(LocalStore::DatabasePath());
    // Inserting through SQL avoids the store, so the Base64 text lands in the file unprotected.
    // Kind 2 is the value of SqlServer, which is how the row is found below.
    auto insert = db.Prepare("INSERT INTO ConnectionProfile (Kind, Name, Password) VALUES (2, 'old', ?)");
    insert.Bind(1, legacy);
    insert.Run();
    auto bridge = db.Prepare("INSERT INTO BridgeProfile (Host, Password) VALUES ('h', ?)");
    bridge.Bind(1, legacy);
    bridge.Run();
  }
  // Confirms that the text can be found in the file before the updates, which gives the final
  // search its meaning.
  ASSERT_NE(QuarnTest::ReadFileBytes(LocalStore::DatabasePath()).find(legacy), std::string::npos);
  auto old = LocalStore::GetConnections(DatabaseKind::SqlServer).at(0);
  EXPECT_EQ(old->Password, legacy);
  EXPECT_EQ(LocalStore::GetBridgeProfiles().at(0)->Password, legacy);
  EXPECT_EQ(RawCell("ConnectionProfile", "Password", old->Id), legacy) << "reading changes nothing";

  // The value itself has not changed, yet the update must write it again in protected form. An
  // update that skipped equal values would leave the old text in place.
  LocalStore::UpdateConnection(*old);
  LocalStore::UpdateBridgeProfile(*LocalStore::GetBridgeProfiles().at(0));
  EXPECT_TRUE(SecretProtector::IsProtected(RawCell("ConnectionProfile", "Password", old->Id)));
  EXPECT_EQ(LocalStore::GetConnections(DatabaseKind::SqlServer).at(0)->Password, legacy);
  // SQLite can leave overwritten bytes in the unused space of a page, so checking the cell alone
  // would not be enough. Both tables held the same text, so both updates are needed for it to
  // disappear.
  EXPECT_EQ(QuarnTest::ReadFileBytes(LocalStore::DatabasePath()).find(legacy), std::string::npos)
      << "the overwritten legacy form does not linger in the file";
}

TEST_F(LocalStoreTest, AValueThatCannotBeUnprotectedReadsAsEmptyAndStaysStored) {
  ConnectionProfile access = QuarnTest::ConnectionOf(DatabaseKind::Access, "acc");
  access.Password = "cHc=";
  access.Database = "ZGI=";
  LocalStore::InsertConnection(access);
  // Keeps the protected cell as stored, to compare after a read that fails to open it.
  const std::string raw = RawCell("ConnectionProfile", "Password", access.Id);

  Platform::KeyStore::SetCurrent(std::make_shared<Platform::MemoryKeyStore>());  // the device key is gone
  auto read = LocalStore::GetConnections(DatabaseKind::Access).at(0);
  // An unreadable secret gives empty text, not an absent value and not the protected text. The row
  // stays in the list with its other members intact, unlike a row with a damaged number.
  EXPECT_EQ(read->Password, "");
  EXPECT_EQ(read->Database, "");
  EXPECT_EQ(read->Name, "acc");
  // Reading must not write the empty result back, or the secret would be lost even if the key
  // returned.
  EXPECT_EQ(RawCell("ConnectionProfile", "Password", access.Id), raw);

  // With the fixture's keys back in place the same cell opens again, which shows that the failed
  // read did no damage.
  Platform::KeyStore::SetCurrent(keys);
  EXPECT_EQ(LocalStore::GetConnections(DatabaseKind::Access).at(0)->Password, "cHc=");
}

// One stored row that cannot be read (a number column holding text) is left
// out and named; the other rows are still listed.
TEST_F(LocalStoreTest, ARowThatCannotBeReadIsLeftOutAndNamedAndTheOthersAreListed) {
  struct Case {
    const char* Table;
    const char* Column;
    const char* Stored;
  };
  // SQLite allows text in a column declared as a number. It converts text that is a complete
  // number, but "5432/tcp" is not one and stays text. The last case does the same to a boolean
  // column.
  const Case cases[] = {
      {"BridgeProfile", "Port", "eighty"},
      {"BridgeProfile", "Timeout", "soon"},
      {"ConnectionProfile", "Port", "5432/tcp"},
      {"ConnectionProfile", "OptionA", "maybe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Table) + "." + c.Column);
    // Both tables get the same three hosts or names, though only one is damaged. The other then
    // shows that a bad row in one table does not affect the reading of its neighbour.
    for (const char* host : {"one.example", "bad.example", "three.example"}) {
      BridgeProfile bridge;
      bridge.Host = host;
      bridge.Port = 1000;
      LocalStore::InsertBridgeProfile(bridge);
      ConnectionProfile connection = QuarnTest::ConnectionOf(DatabaseKind::MySql, host);
      LocalStore::InsertConnection(connection);
    }
    {
      SqliteConnection db(LocalStore::DatabasePath());
      // Bridges are found by Host and connections by Name, because those are the columns that hold
      // "bad.example" in each table.
      const std::string key = std::string(c.Table) == "BridgeProfile" ? "Host" : "Name";
      auto damage = db.Prepare(std::string("UPDATE \"") + c.Table + "\" SET \"" + c.Column + "\" = ? WHERE " + key +
                               " = 'bad.example'");
      damage.Bind(1, Platform::Value(c.Stored));
      damage.Run();
    }
    std::vector<std::string> bridgesLeftOut, connectionsLeftOut;
    std::vector<std::string> hosts, names;
    // The optional list receives one reason for each row left out. Each call gets its own list, so
    // a reason cannot end up under the wrong table.
    for (const auto& row : LocalStore::GetBridgeProfiles(&bridgesLeftOut)) hosts.push_back(row->Host.value_or(""));
    for (const auto& row : LocalStore::GetConnections(DatabaseKind::MySql, &connectionsLeftOut))
      names.push_back(row->Name.value_or(""));
    const bool bridgeDamaged = std::string(c.Table) == "BridgeProfile";
    const std::vector<std::string> all{"one.example", "bad.example", "three.example"};
    const std::vector<std::string> rest{"one.example", "three.example"};
    EXPECT_EQ(hosts, bridgeDamaged ? rest : all);
    EXPECT_EQ(names, bridgeDamaged ? all : rest);
    const auto& leftOut = bridgeDamaged ? bridgesLeftOut : connectionsLeftOut;
    ASSERT_EQ(leftOut.size(), 1u);
    // The reason must name table and column, for example "BridgeProfile.Port", so that the damaged
    // cell can be found.
    EXPECT_NE(leftOut[0].find(std::string(c.Table) + "." + c.Column), std::string::npos) << leftOut[0];
    EXPECT_TRUE((bridgeDamaged ? connectionsLeftOut : bridgesLeftOut).empty());
    // Without a list for the reasons the readable rows still come back.
    EXPECT_EQ(LocalStore::GetBridgeProfiles().size(), bridgeDamaged ? 2u : 3u);
    // A damaged number is not a problem with a secret, so the secret check has nothing to report
    // and must also get past the unreadable row.
    EXPECT_TRUE(LocalStore::CheckSecrets().empty());

    SqliteConnection db(LocalStore::DatabasePath());
    // The next case inserts the same three hosts again, so both tables have to be empty by then;
    // leftover rows would raise the counts above two and three.
    db.Execute("DELETE FROM BridgeProfile");
    db.Execute("DELETE FROM ConnectionProfile");
  }
}

// Another process on the same data folder saves between this one's form
// check and its save: the save sees it inside its write transaction and
// makes no second row, and an edit of a row deleted meanwhile says so.
TEST_F(LocalStoreTest, ASaveSeesWhatAnotherProcessSavedOrDeletedSinceTheFormWasChecked) {
  // The text shows the host as this process wrote it, with capitals, and not the stored
  // "bridge.example".
  const std::string bridgeTaken = "A bridge profile for host Bridge.Example, port 8443 exists already.";
  const std::string nameTaken = MessageTexts::NameExistsText().value_or("");
  const std::string gone = MessageTexts::ProfileGoneText().value_or("");
  // An empty refusal means "saved" in the cases below. If this text were empty, the two cases of a
  // deleted row would pass without any error being raised.
  ASSERT_FALSE(gone.empty());
  struct Case {
    const char* Name;
    std::function<void()> Other;  // what the other process saved or deleted
    std::function<void()> Save;   // this process's save, its form checked before
    std::string Refusal;          // empty: saved
    size_t Bridges, Connections;  // rows afterwards
  };
  auto bridge = [](const char* host, int port) {
    BridgeProfile profile;
    profile.Host = host;
    profile.Port = port;
    return profile;
  };
  // The cases share these two records by reference, and a save changes their Id. Each case
  // therefore sets it first: 0 for a new row, or the stored row's Id for an edit.
  BridgeProfile mine = bridge("Bridge.Example", 8443);
  ConnectionProfile myConnection = QuarnTest::ConnectionOf(DatabaseKind::PostgreSql, "Sales");
  // A bridge counts as taken when the port is equal and the host is equal apart from letter case,
  // so port 8444 is accepted next to 8443. A connection is taken when name, again apart from case,
  // and kind are equal, so "Sales" may exist once for each kind.
  std::vector<Case> cases = {
      {"the same new bridge", [&] { auto other = bridge("bridge.example", 8443); LocalStore::InsertBridgeProfile(other); },
       [&] { mine.Id = 0; LocalStore::InsertBridgeProfile(mine); }, bridgeTaken, 1, 0},
      {"the same host on another port", [&] { auto other = bridge("bridge.example", 8444); LocalStore::InsertBridgeProfile(other); },
       [&] { mine.Id = 0; LocalStore::InsertBridgeProfile(mine); }, "", 2, 0},
      {"an edit onto a bridge saved meanwhile",
       [&] {
         auto first = bridge("first.example", 1);
         LocalStore::InsertBridgeProfile(first);
         mine.Id = first.Id;  // the row this process's form edits
         // The edited row still holds "first.example", so the clash comes from this second row
         // alone. The check has to look at rows other than the one being edited, and both must
         // remain afterwards.
         auto other = bridge("BRIDGE.EXAMPLE", 8443);
         LocalStore::InsertBridgeProfile(other);
       },
       [&] { LocalStore::UpdateBridgeProfile(mine); }, bridgeTaken, 2, 0},
      {"the same new connection",
       [&] { auto other = QuarnTest::ConnectionOf(DatabaseKind::PostgreSql, "sales"); LocalStore::InsertConnection(other); },
       [&] { myConnection.Id = 0; LocalStore::InsertConnection(myConnection); }, nameTaken, 0, 1},
      {"the same name for another kind",
       [&] { auto other = QuarnTest::ConnectionOf(DatabaseKind::MySql, "Sales"); LocalStore::InsertConnection(other); },
       [&] { myConnection.Id = 0; LocalStore::InsertConnection(myConnection); }, "", 0, 2},
      {"an edit of a bridge deleted meanwhile",
       [&] {
         auto stored = bridge("Bridge.Example", 8443);
         LocalStore::InsertBridgeProfile(stored);
         mine.Id = stored.Id;
         // The row is deleted after its Id was taken, so the edit points at nothing. It has to be
         // refused without inserting the profile again, which the expected count of 0 confirms.
         LocalStore::DeleteBridgeProfile(stored);
       },
       [&] { LocalStore::UpdateBridgeProfile(mine); }, gone, 0, 0},
      {"an edit of a connection deleted meanwhile",
       [&] {
         auto stored = QuarnTest::ConnectionOf(DatabaseKind::PostgreSql, "Sales");
         LocalStore::InsertConnection(stored);
         myConnection.Id = stored.Id;
         LocalStore::DeleteConnection(stored);
       },
       [&] { LocalStore::UpdateConnection(myConnection); }, gone, 0, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Running the other save first and this one second gives the order of events that two
    // processes would produce, without starting a second process.
    c.Other();
    std::string refusal;
    try {
      c.Save();
    } catch (const StorageError& e) {
      // StorageError is the one exception expected as a refusal. Anything else escapes and fails
      // the test.
      refusal = e.what();
    }
    EXPECT_EQ(refusal, c.Refusal);
    EXPECT_EQ(LocalStore::GetBridgeProfiles().size(), c.Bridges);
    // GetConnections lists one kind at a time, so the counts of the two kinds used in the cases
    // are added up.
    size_t connections = 0;
    for (int32_t kind : {DatabaseKind::PostgreSql, DatabaseKind::MySql}) connections += LocalStore::GetConnections(kind).size();
    EXPECT_EQ(connections, c.Connections);
    SqliteConnection db(LocalStore::DatabasePath());
    // Each case states its counts from empty tables, so the rows of this one are removed before
    // the next begins.
    db.Execute("DELETE FROM BridgeProfile");
    db.Execute("DELETE FROM ConnectionProfile");
  }
}

}  // namespace

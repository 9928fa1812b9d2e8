// The saved SQL Server and PostgreSQL connections below their screens: the
// grid's columns and widths, the search, the store writes by action code,
// the two forms' rows and their validation (a refused save followed by a
// good one stores the password once), and the connect answer's token.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "databases/connections/SavedConnectionKind.h"
#include "databases/mysql/MySqlConnectionListModel.h"
#include "databases/postgresql/PostgreSqlConnectionListModel.h"
#include "databases/postgresql/PostgreSqlDetailScreenController.h"
#include "databases/sqlserver/SqlServerConnectionListModel.h"
#include "databases/sqlserver/SqlServerDetailScreenController.h"
#include "model/Constants.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "records/NodeDescriptor.h"
#include "records/TileItem.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/LocalStore.h"
#include "platform/Loop.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/KindTable.h"
#include "shell/screens/MainGridScreenController.h"
#include "toolkit/TextHelpers.h"
#include "model/StoreFixture.h"

using namespace QuarnLib;

namespace {

using Toolkit::TextHelpers;

// Builds a profile in memory only; the store is not touched, unlike Insert below. The optional
// texts let a case tell an absent name, host or user from an empty one.
std::shared_ptr<ConnectionProfile> Profile(int32_t kind, std::optional<std::string> name,
                                           std::optional<std::string> host, std::optional<std::string> user) {
  auto profile = std::make_shared<ConnectionProfile>();
  profile->Kind = kind;
  profile->Name = std::move(name);
  profile->Host = std::move(host);
  profile->UserName = std::move(user);
  return profile;
}

// The store, the main loop and the request executor are reached through static calls, so what one
// test leaves in them would reach the next. SetUp and TearDown reset them around each test, and
// the one screen made here is shared by every model and form of a test.
class SavedConnectionsTest : public QuarnTest::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    Platform::Loop::ResetForTest();
    RequestExecutor::ResetForTest();
    screen = std::make_shared<MainGridScreenController>();
    screen->Node = std::make_shared<NodeDescriptor>();
  }
  void TearDown() override {
    // Work still queued on the main loop runs here, while the screen and the store fixture are up.
    // The reset of the executor and the base teardown must come after it.
    Platform::Loop::Main().RunUntilIdle();
    RequestExecutor::ResetForTest();
    StoreFixture::TearDown();
  }
  // Ties model and screen in both directions, then reads the store. Callers check the rows
  // straight away, so the load has to be finished when this returns. Profiles inserted later need
  // another load. With several models in one test, the screen's Data is the one loaded last,
  // though the earlier ones still hold the screen.
  template <class Model>
  std::shared_ptr<Model> Loaded() {
    auto model = std::make_shared<Model>();
    model->SetScreen(screen);
    screen->Data = model;
    model->Load(nullptr);
    return model;
  }
  // Writes straight to the store, past the forms and their validation, so the password has to be
  // put into its stored Base64 form here. An empty password argument leaves the profile's password
  // as ConnectionOf made it.
  static std::shared_ptr<ConnectionProfile> Insert(int32_t kind, const std::string& name,
                                                   const std::string& password = "") {
    auto profile = std::make_shared<ConnectionProfile>(QuarnTest::ConnectionOf(kind, name));
    if (!password.empty()) profile->Password = TextHelpers::ToBase64Text(password);
    LocalStore::InsertConnection(*profile);
    return profile;
  }
  // Reads the store itself and not a model's rows, so a test sees what was really written. A
  // profile without a name still gives an entry, an empty text, and so cannot slip past a check
  // for an empty list.
  static std::vector<std::string> StoredNames(int32_t kind) {
    std::vector<std::string> names;
    for (const auto& profile : LocalStore::GetConnections(kind)) names.push_back(profile->Name.value_or(""));
    return names;
  }

  std::shared_ptr<MainGridScreenController> screen;
};

TEST_F(SavedConnectionsTest, ColumnsNameTheFormsKeysAndTitlesPerKind) {
  auto sqlServer = Loaded<SqlServerConnectionListModel>();
  // Keys and titles are matched by position: the third key, OptionB, is the one titled Encrypt.
  // Changing the order of one list means changing the other.
  EXPECT_EQ(sqlServer->ColumnKeys(), (std::vector<std::string>{"Name", "Host", "OptionB", "UserName"}));
  EXPECT_EQ(sqlServer->ColumnTitles(), (std::vector<std::string>{"Name", "Server", "Encrypt", "User"}));
  auto postgres = Loaded<PostgreSqlConnectionListModel>();
  EXPECT_EQ(postgres->ColumnKeys(), (std::vector<std::string>{"Name", "Host", "Port", "UserName"}));
  EXPECT_EQ(postgres->ColumnTitles(), (std::vector<std::string>{"Name", "Host", "Port", "User"}));
  // The switch column shows yes or no; the port column its number.
  const auto formatters = sqlServer->ColumnFormatters();
  // This has to stop the test on failure, because the at() calls below throw when the key is
  // missing.
  ASSERT_TRUE(formatters.count("OptionB"));
  EXPECT_EQ(formatters.at("OptionB")(true), "Yes");
  EXPECT_EQ(formatters.at("OptionB")(false), "No");
  EXPECT_FALSE(postgres->ColumnFormatters().count("Port"));
}

TEST_F(SavedConnectionsTest, WidthsCountTheLongestTextsOfEveryLoadedProfileOrFallBackWithoutRows) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<ConnectionProfile>> rows;
    // Widths are in column order: name, host, the kind's third column, user.
    std::vector<int32_t> widths;
  };
  const int32_t kind = DatabaseKind::PostgreSql;
  // A text column is as wide as its longest text plus one: "long.host.example" has 17 characters
  // and gives 18, and "Zürich" has 6 code points, though 7 bytes in UTF-8, and gives 7. An absent
  // text counts 0 and gives 1. The third column stays at 6 whatever the rows hold, and without
  // rows the text columns fall back to 20.
  const Case cases[] = {
      {"no rows", {}, {20, 20, 6, 20}},
      {"one short row", {Profile(kind, "ab", "h", "u")}, {3, 2, 6, 2}},
      {"code points, not bytes", {Profile(kind, "Zürich", "höst", "ü")}, {7, 5, 6, 2}},
      {"absent texts count as empty", {Profile(kind, std::nullopt, std::nullopt, std::nullopt)}, {1, 1, 6, 1}},
      {"the longest of several",
       {Profile(kind, "a", "long.host.example", "u"), Profile(kind, "longer name", "h", "someone")},
       {12, 18, 6, 8}},
  };
  for (const auto& c : cases) {
    // Both kinds must give the same widths, although their third columns show different fields.
    for (const bool sqlServer : {false, true}) {
      std::shared_ptr<SavedConnectionListModel> model;
      if (sqlServer)
        model = Loaded<SqlServerConnectionListModel>();
      else
        model = Loaded<PostgreSqlConnectionListModel>();
      std::vector<ObjectPtr> rows(c.rows.begin(), c.rows.end());
      // Replaces the rows loaded from the empty store, so the cases need no inserts.
      model->SetRows(rows);
      EXPECT_EQ(model->ColumnWidths(), c.widths) << c.what;
    }
  }
  // A search that hides the longest row leaves the widths as they were.
  auto model = Loaded<PostgreSqlConnectionListModel>();
  model->SetRows(std::vector<ObjectPtr>{Profile(kind, "a", "x", "u"), Profile(kind, "much longer", "y", "u")});
  model->SetFilter("x");
  // Proves that the filter did hide a row; without that the width check below would show nothing.
  // The name column stays at 12 for the hidden "much longer" (11 + 1), where the visible "a" alone
  // would give 2.
  ASSERT_EQ(model->Count(), 1);
  EXPECT_EQ(model->ColumnWidths(), (std::vector<int32_t>{12, 2, 6, 2}));
}

TEST_F(SavedConnectionsTest, TheSearchMatchesNameOrHostIgnoringCaseButNeverTheUser) {
  auto model = Loaded<SqlServerConnectionListModel>();
  const int32_t kind = DatabaseKind::SqlServer;
  struct Case {
    std::shared_ptr<ConnectionProfile> profile;
    const char* text;
    bool matches;
  };
  // An absent name and host match nothing, not even the empty search text, while one present field
  // is enough for a match. The user texts equal the search in two refused cases, so a search that
  // looked at the user would fail there.
  const Case cases[] = {
      {Profile(kind, "Middle Office", "h", "u"), "IDDLE", true},
      {Profile(kind, "Sales", "db.Example.org", "u"), "example", true},
      {Profile(kind, "Sales", "db.example.org", "ExampleUser"), "exampleuser", false},
      {Profile(kind, "Sales", "db", "admin"), "admin", false},
      {Profile(kind, std::nullopt, std::nullopt, "admin"), "", false},
      {Profile(kind, std::nullopt, "db", "admin"), "DB", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(model->Match(c.profile, c.text), c.matches) << c.profile->Name.value_or("(none)") << " / " << c.text;
  // An object that is not a profile is answered with false instead of a failed cast, even for the
  // empty search.
  EXPECT_FALSE(model->Match(std::make_shared<NodeDescriptor>(), ""));
}

TEST_F(SavedConnectionsTest, EachListLoadsOnlyItsKindAndOffersItsRowsAsTilesOfTheKindsImage) {
  Insert(DatabaseKind::SqlServer, "mssql");
  Insert(DatabaseKind::PostgreSql, "pg");
  Insert(DatabaseKind::MySql, "my");
  auto sqlServer = Loaded<SqlServerConnectionListModel>();
  auto postgres = Loaded<PostgreSqlConnectionListModel>();
  ASSERT_EQ(sqlServer->Count(), 1);
  ASSERT_EQ(postgres->Count(), 1);
  auto tile = postgres->GetTileItem(0);
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->Title, "pg");
  EXPECT_EQ(tile->ImageName, std::string(KindTable::PostgreSql.ImageName));
  EXPECT_EQ(sqlServer->GetTileItem(0)->ImageName, std::string(KindTable::SqlServer.ImageName));
  // The tile carries the list's own row, so acting on a tile acts on the same profile as acting on
  // the grid row.
  EXPECT_EQ(tile->Item, postgres->GetItem(0));
}

TEST_F(SavedConnectionsTest, SaveStoresByTheActionCodeAndAnyOtherCodeStoresNothing) {
  auto model = Loaded<PostgreSqlConnectionListModel>();
  // SaveItem answers true for these codes too, so its result does not tell whether anything was
  // written. Only reading the store shows that.
  for (const int32_t code : {0, 3, 13, 42}) {
    screen->ActionCode = code;
    auto profile = std::make_shared<ConnectionProfile>(QuarnTest::ConnectionOf(DatabaseKind::PostgreSql, "other"));
    EXPECT_TRUE(model->SaveItem(profile, nullptr)) << code;
    EXPECT_TRUE(StoredNames(DatabaseKind::PostgreSql).empty()) << code;
  }
  screen->ActionCode = ActionCode::Add;
  auto profile = std::make_shared<ConnectionProfile>(QuarnTest::ConnectionOf(DatabaseKind::PostgreSql, "added"));
  EXPECT_TRUE(model->SaveItem(profile, nullptr));
  EXPECT_EQ(StoredNames(DatabaseKind::PostgreSql), std::vector<std::string>{"added"});
  screen->ActionCode = ActionCode::Edit;
  // The same profile object is saved again under the edit code. A single name in the store
  // afterwards shows that its row was updated and no second one added.
  profile->Name = "renamed";
  EXPECT_TRUE(model->SaveItem(profile, nullptr));
  EXPECT_EQ(StoredNames(DatabaseKind::PostgreSql), std::vector<std::string>{"renamed"});
  // Delete takes the selected row (the question came before).
  model->Load(nullptr);
  // DeleteItem takes no argument and finds its row through the screen's index. The model was first
  // loaded from an empty store, so the load just before is what makes index 0 the saved profile.
  screen->SelectedIndex = 0;
  EXPECT_TRUE(model->DeleteItem());
  EXPECT_TRUE(StoredNames(DatabaseKind::PostgreSql).empty());
}

// The MySQL list's toolbar offers Refresh: the store is read again.
TEST_F(SavedConnectionsTest, RefreshReadsTheStoredConnectionsAgain) {
  auto model = Loaded<MySqlConnectionListModel>();
  // The model is loaded before the insert, so the row seen later can only come from the refresh.
  ASSERT_EQ(model->Count(), 0);
  Insert(DatabaseKind::MySql, "stored elsewhere");
  model->RunCommandHandler(ActionCode::Refresh, nullptr);
  ASSERT_EQ(model->Count(), 1);
  EXPECT_EQ(model->GetTileItem(0)->Title, "stored elsewhere");
}

TEST_F(SavedConnectionsTest, TheFormsHaveTheirKindsRowsAndEmptyThePasswordTheyAreGiven) {
  struct Row {
    int32_t kind;
    std::string key;
    std::string title;
  };
  // Reduces the form's items to the three fields compared below, in display order.
  auto rowsOf = [](const DetailScreenController& form) {
    std::vector<Row> rows;
    for (const auto& item : form.Items) rows.push_back({item->Kind, item->Key, item->Title});
    return rows;
  };
  using K = DetailItemKind;
  // No item is set yet, so the rows and titles checked below must come from construction alone.
  SqlServerDetailScreenController sqlServer(screen);
  PostgreSqlDetailScreenController postgres(screen);
  const std::vector<Row> sqlServerRows = {{K::Header, "", ""},          {K::Text, "Name", "Name"},
                                          {K::Text, "Host", "Server"},  {K::Switch, "OptionB", "Encrypt"},
                                          {K::Header, "", "Login"},     {K::Text, "UserName", "User"},
                                          {K::Secret, "Password", "Password"}};
  const std::vector<Row> postgresRows = {{K::Header, "", ""},         {K::Text, "Name", "Name"},
                                         {K::Text, "Host", "Host"},   {K::Number, "Port", "Port"},
                                         {K::Header, "", "Login"},    {K::Text, "UserName", "User"},
                                         {K::Secret, "Password", "Password"}, {K::Text, "Database", "Database"}};
  // Only the first entry spells out the pair type; the element type is deduced from it, which lets
  // the second be a plain brace list.
  for (const auto& [form, expected] : {std::pair<DetailScreenController*, std::vector<Row>>{&sqlServer, sqlServerRows},
                                       {&postgres, postgresRows}}) {
    const auto rows = rowsOf(*form);
    // Stops before the loop when the counts differ, as the loop indexes both lists with one
    // counter.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].kind, expected[i].kind) << i;
      EXPECT_EQ(rows[i].key, expected[i].key) << i;
      EXPECT_EQ(rows[i].title, expected[i].title) << i;
    }
  }
  EXPECT_EQ(sqlServer.TitleText, "SQL Server Connection");
  EXPECT_EQ(postgres.TitleText, "PostgreSQL Connection");

  auto profile = Insert(DatabaseKind::PostgreSql, "pg", "stored");
  postgres.SetItem(profile);
  // SetItem empties the password in the very object it is given, not in a copy. A caller that
  // still needs the stored text must pass a copy, as the edit test below does.
  EXPECT_EQ(profile->Password, "");
  EXPECT_THROW(postgres.SetItem(std::make_shared<NodeDescriptor>()), Platform::InvalidCast);
}

TEST_F(SavedConnectionsTest, ARefusedSaveThenAGoodOneStoresThePasswordOnce) {
  Insert(DatabaseKind::PostgreSql, "Sales");
  auto model = Loaded<PostgreSqlConnectionListModel>();
  screen->ActionCode = ActionCode::Add;
  PostgreSqlDetailScreenController form(screen);
  auto profile = std::make_shared<ConnectionProfile>(QuarnTest::ConnectionOf(DatabaseKind::PostgreSql, "SALES"));
  form.SetItem(profile);
  // The password is typed after SetItem, which would otherwise have emptied it.
  profile->Password = "typed secret";
  // Only the letter case differs from a stored name of the kind.
  EXPECT_FALSE(form.Validate(profile));
  // A refused validation must leave the typed text as it was. If it were encoded before the
  // refusal, the next attempt would encode it a second time, and decoding once at the end would
  // give Base64 text instead of "typed secret".
  EXPECT_EQ(profile->Password, "typed secret");
  profile->Name = "Sales 2";
  ASSERT_TRUE(form.Validate(profile));
  ASSERT_TRUE(model->SaveItem(profile, nullptr));
  auto stored = LocalStore::GetConnections(DatabaseKind::PostgreSql);
  ASSERT_EQ(stored.size(), 2u);
  // Index 1 is the new profile, which relies on the store listing "Sales" before "Sales 2".
  EXPECT_EQ(TextHelpers::FromBase64Text(stored[1]->Password.value_or("")), "typed secret");
}

TEST_F(SavedConnectionsTest, AnEditKeepsItsOwnNameAndTheStoredPasswordButNotAnothersNameInOtherCase) {
  Insert(DatabaseKind::SqlServer, "Billing");
  auto original = Insert(DatabaseKind::SqlServer, "Orders", "stored secret");
  // Another kind's names do not count.
  Insert(DatabaseKind::PostgreSql, "Reports");
  auto model = Loaded<SqlServerConnectionListModel>();
  screen->ActionCode = ActionCode::Edit;
  SqlServerDetailScreenController form(screen);
  // The form works on a copy, so emptying the password there leaves the original profile alone.
  auto copy = std::make_shared<ConnectionProfile>(*original);
  form.SetItem(copy);

  // Equals the other stored name of this kind except for case, so it is refused in an edit as it
  // is when adding.
  copy->Name = "billing";
  EXPECT_FALSE(form.Validate(copy));
  copy->Name = "Reports";
  EXPECT_TRUE(form.Validate(copy));
  // Back to the name this profile already has in the store. The check has to leave out the
  // profile's own row, or no edit could keep its name.
  copy->Name = "Orders";
  copy->OptionB = true;
  ASSERT_TRUE(form.Validate(copy));
  ASSERT_TRUE(model->SaveItem(copy, nullptr));
  auto stored = LocalStore::GetConnections(DatabaseKind::SqlServer);
  // Still two rows: the edit replaced "Orders". The switch set above shows that the save wrote
  // something and did not merely leave the old row.
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1]->Name, "Orders");
  EXPECT_TRUE(stored[1]->OptionB);
  // The password was not typed again after SetItem emptied it, so an empty one means keeping the
  // stored one. Two validations passed before the save, and decoding once still gives the original
  // text, so the second must not encode it again.
  EXPECT_EQ(TextHelpers::FromBase64Text(stored[1]->Password.value_or("")), "stored secret");
}

TEST_F(SavedConnectionsTest, OnlyASuccessfulAnswerWithATextTokenBecomesTheConnectionToken) {
  auto model = Loaded<PostgreSqlConnectionListModel>();
  struct Case {
    const char* what;
    bool success;
    std::optional<std::vector<Platform::Value>> data;
    std::optional<std::string> token;
  };
  // Only the first element counts: "conn-1" is taken and "more" ignored. A successful answer that
  // starts with the number 42 leaves the token alone, as does a failed one that holds a text.
  const Case cases[] = {
      {"failed", false, std::vector<Platform::Value>{"ignored"}, "earlier"},
      {"no data list", true, std::nullopt, "earlier"},
      {"empty data list", true, std::vector<Platform::Value>{}, "earlier"},
      {"a number first", true, std::vector<Platform::Value>{42}, "earlier"},
      {"a text first", true, std::vector<Platform::Value>{"conn-1", "more"}, "conn-1"},
  };
  for (const auto& c : cases) {
    // The token is static, so it is set anew for each case; otherwise a token taken in one case
    // would still be there in the next.
    RequestExecutor::ConnectionToken = "earlier";
    ExecutionResult result;
    result.InvokeAnswer = std::make_shared<BridgeResponse>();
    result.InvokeAnswer->Success = c.success;
    result.InvokeAnswer->Data = c.data;
    model->OnConnected(result);
    EXPECT_EQ(RequestExecutor::ConnectionToken, c.token) << c.what;
  }
  RequestExecutor::ConnectionToken = "earlier";
  // A result whose InvokeAnswer was not filled in must be accepted too, and keeps the earlier
  // token.
  model->OnConnected(ExecutionResult{});
  EXPECT_EQ(RequestExecutor::ConnectionToken, "earlier");
}

}  // namespace

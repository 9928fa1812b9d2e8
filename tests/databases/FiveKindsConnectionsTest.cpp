// The saved connections of MySQL, Oracle, DB2, MongoDB and Access below
// their screens, one case table row per kind: the grid's titles, keys and
// widths (with and without rows), a new profile's defaults, the search
// (DB2 also by database), the form's rows, and a delete with no row
// selected.
#include <gtest/gtest.h>

#include "databases/access/AccessConnectionListModel.h"
#include "databases/access/AccessDetailScreenController.h"
#include "databases/connections/SavedConnectionKind.h"
#include "databases/db2/DB2ConnectionListModel.h"
#include "databases/db2/DB2DetailScreenController.h"
#include "databases/mongodb/MongoDBConnectionListModel.h"
#include "databases/mongodb/MongoDBDetailScreenController.h"
#include "databases/mysql/MySqlConnectionListModel.h"
#include "databases/mysql/MySqlDetailScreenController.h"
#include "databases/oracle/OracleConnectionListModel.h"
#include "databases/oracle/OracleDetailScreenController.h"
#include "records/NodeDescriptor.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/LocalStore.h"
#include "platform/Loop.h"
#include "shell/forms/DetailItem.h"
#include "shell/nodes/KindTable.h"
#include "shell/screens/MainGridScreenController.h"
#include "model/StoreFixture.h"

using namespace QuarnLib;

namespace {

// Runs one set of checks over several connection kinds by looping over a table of expected values.
// Each table row also carries two function pointers, one that builds the kind's list model and one
// that builds its form, so the tests never name a concrete class. The fixture owns one grid
// screen; Loaded joins a new model to it in both directions and fills it from the local store.
// Model and screen have to be joined before a delete, because the delete takes its row from the
// screen's SelectedIndex. Most assertions print the row's Name, as a failure inside the loop would
// otherwise not tell which kind broke.
struct KindCase {
  const char* Name;
  std::shared_ptr<SavedConnectionListModel> (*NewModel)();
  std::shared_ptr<SavedConnectionDetailScreenController> (*NewForm)(const std::shared_ptr<BaseScreenController>&);
  std::vector<std::string> Keys;
  std::vector<std::string> Titles;
  // Keys, Titles, EmptyWidths and Widths run in parallel: index i describes the same column in all
  // four. Port and Encrypt expect 6 in both width lists, so their width does not follow the
  // content, while Name goes from 20 without rows to 3 for "ab".
  std::vector<int32_t> EmptyWidths;
  // Name "ab", host "host", database "db1234", user "u": N+1 = 3, H+1 = 5,
  // D+1 = 7, U+1 = 2.
  std::vector<int32_t> Widths;
  // A 0 or nullopt in these three fields is an expectation too: a kind that presets nothing must
  // leave the new profile with exactly that.
  int32_t NewPort;
  std::optional<std::string> NewDatabase;
  std::optional<std::string> NewUser;
  bool SearchesDatabase;
  std::string FormTitle;
  // Compared as a whole and in order, so a form row that moves fails just as a missing one does.
  std::vector<std::string> FormCaptions;
};

// Returns the base pointer so that every instantiation has the same signature and its address fits
// the NewModel field.
template <class Model>
std::shared_ptr<SavedConnectionListModel> Make() {
  return std::make_shared<Model>();
}
template <class Form>
std::shared_ptr<SavedConnectionDetailScreenController> MakeForm(const std::shared_ptr<BaseScreenController>& owner) {
  return std::make_shared<Form>(owner);
}

// The order matters: the form test ends by reading index 3 as MongoDB and index 4 as Access, so a
// new row belongs after them. The name "Access" is also compared as text in the secrets test.
const KindCase Kinds[] = {
    {"MySQL", &Make<MySqlConnectionListModel>, &MakeForm<MySqlDetailScreenController>,
     {"Name", "Host", "Database", "Port", "UserName"}, {"Name", "Host", "MySQL Database", "Port", "User"},
     {20, 20, 8, 6, 20}, {3, 5, 7, 6, 2}, 3306, "mysql", std::nullopt, false, "MySQL Connection",
     {"", "Name", "Host", "Port", "MySQL Database", "Login", "User", "Password"}},
    {"Oracle", &Make<OracleConnectionListModel>, &MakeForm<OracleDetailScreenController>,
     {"Name", "Host", "OptionB", "UserName"}, {"Name", "Server", "Encrypt", "User"}, {20, 20, 6, 20}, {3, 5, 6, 2}, 0,
     std::nullopt, std::nullopt, false, "Oracle Connection", {"", "Name", "Server", "Encrypt", "Login", "User", "Password"}},
    {"DB2", &Make<DB2ConnectionListModel>, &MakeForm<DB2DetailScreenController>,
     {"Name", "Host", "Database", "Port", "UserName"}, {"Name", "Host", "Database", "Port", "User"},
     {20, 20, 20, 6, 20}, {3, 5, 7, 6, 2}, 50000, std::nullopt, std::nullopt, true, "DB2 Connection",
     {"", "Name", "Host", "Database", "Port", "Login", "User", "Password"}},
    {"MongoDB", &Make<MongoDBConnectionListModel>, &MakeForm<MongoDBDetailScreenController>,
     {"Name", "Host", "UserName"}, {"Name", "MongoDB Host", "User"}, {20, 20, 20}, {3, 5, 2}, 0, std::nullopt,
     std::nullopt, false, "MongoDB", {"Name", "MongoDB Host", "User", "Password", "Use TLS"}},
    {"Access", &Make<AccessConnectionListModel>, &MakeForm<AccessDetailScreenController>,
     {"Name", "Host", "UserName"}, {"Name", "Host", "User"}, {20, 20, 20}, {3, 5, 2}, 0, std::nullopt, "Admin", false,
     "Access", {"Name", "Database", "User", "Password", "Database Password"}},
};

class FiveKindsConnectionsTest : public QuarnTest::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    Platform::Loop::ResetForTest();
    screen = std::make_shared<MainGridScreenController>();
    // The screen is built by hand and not through a node, so it gets an empty descriptor for code
    // that reads Node.
    screen->Node = std::make_shared<NodeDescriptor>();
  }
  void TearDown() override {
    // Work still queued runs while the screen and the store fixture exist; after the base teardown
    // it would run too late.
    Platform::Loop::Main().RunUntilIdle();
    StoreFixture::TearDown();
  }
  // Each call replaces the screen's Data, so one screen serves all rounds of a loop.
  std::shared_ptr<SavedConnectionListModel> Loaded(const KindCase& c) {
    auto model = c.NewModel();
    model->SetScreen(screen);
    screen->Data = model;
    model->Load(nullptr);
    return model;
  }
  std::shared_ptr<MainGridScreenController> screen;
};

TEST_F(FiveKindsConnectionsTest, EachKindHasItsColumnsWidthsDefaultsSearchAndForm) {
  for (const KindCase& c : Kinds) {
    auto model = Loaded(c);
    const SavedConnectionKind& kind = model->Kind();
    EXPECT_EQ(model->ColumnKeys(), c.Keys) << c.Name;
    EXPECT_EQ(model->ColumnTitles(), c.Titles) << c.Name;
    // Has to come before SetRows, since these are the widths of a list without rows.
    EXPECT_EQ(model->ColumnWidths(), c.EmptyWidths) << c.Name;

    // The row goes straight to the model and is not stored. Its texts have the lengths 2, 4, 6 and
    // 1, so a width measured from the wrong column cannot pass by chance.
    auto row = std::make_shared<ConnectionProfile>();
    row->Kind = kind.Info.Kind;
    row->Name = "ab";
    row->Host = "host";
    row->Database = "db1234";
    row->UserName = "u";
    model->SetRows(std::vector<ObjectPtr>{row});
    EXPECT_EQ(model->ColumnWidths(), c.Widths) << c.Name;

    // The search: name and host ignoring case, the database only for DB2,
    // never the user.
    EXPECT_TRUE(model->Match(row, "HOS")) << c.Name;
    // "db12" occurs neither in "ab" nor in "host", so a hit can come only from the database.
    EXPECT_EQ(model->Match(row, "DB12"), c.SearchesDatabase) << c.Name;
    // No other text of the row contains a "u", so a hit here would mean that the user name is
    // searched.
    EXPECT_FALSE(model->Match(row, "u")) << c.Name;

    // A new profile's defaults.
    ConnectionProfile fresh;
    fresh.Kind = kind.Info.Kind;
    // Preset may be unset; the profile is then compared as constructed.
    if (kind.Preset) kind.Preset(fresh);
    EXPECT_EQ(fresh.Port, c.NewPort) << c.Name;
    EXPECT_EQ(fresh.Database, c.NewDatabase) << c.Name;
    EXPECT_EQ(fresh.UserName, c.NewUser) << c.Name;

    // The form: its title and rows (headers have no caption but a title).
    auto form = c.NewForm(screen);
    EXPECT_EQ(form->TitleText, c.FormTitle) << c.Name;
    std::vector<std::string> captions;
    for (const auto& item : form->Items) captions.push_back(item->Title);
    EXPECT_EQ(captions, c.FormCaptions) << c.Name;
  }
  // The MongoDB and Access forms are titled like their connection nodes.
  EXPECT_EQ(Kinds[3].FormTitle, KindTable::MongoDB.Caption);
  EXPECT_EQ(Kinds[4].FormTitle, KindTable::Access.Caption);
}

TEST_F(FiveKindsConnectionsTest, DeletingWithNoRowSelectedDeletesNothing) {
  for (const KindCase& c : Kinds) {
    auto model = Loaded(c);
    ConnectionProfile profile;
    profile.Kind = model->Kind().Info.Kind;
    profile.Name = "Kept";
    // Loaded has already read the store, so the second Load below is what brings this profile into
    // the list.
    LocalStore::InsertConnection(profile);
    model->Load(nullptr);
    screen->SelectedIndex = -1;
    EXPECT_FALSE(model->DeleteItem()) << c.Name;
    EXPECT_EQ(LocalStore::GetConnections(profile.Kind).size(), 1u) << c.Name;
    // The same model deletes once a row is selected, which shows that the refusal above came from
    // the missing selection.
    screen->SelectedIndex = 0;
    EXPECT_TRUE(model->DeleteItem()) << c.Name;
    EXPECT_TRUE(LocalStore::GetConnections(profile.Kind).empty()) << c.Name;
  }
}

TEST_F(FiveKindsConnectionsTest, TheFormEmptiesEverySecretItShows) {
  for (const KindCase& c : Kinds) {
    auto form = c.NewForm(screen);
    auto profile = std::make_shared<ConnectionProfile>();
    profile->Password = "c3RvcmVk";
    profile->Database = "c2Vjb25k";
    // SetItem changes the profile it is handed, so the checks read the same object and not a copy.
    form->SetItem(profile);
    EXPECT_EQ(profile->Password, "") << c.Name;
    // Only Access shows its database as a second secret.
    const bool access = std::string(c.Name) == "Access";
    // Spelling out the optional in one branch gives both branches a common type, which also
    // matches the field.
    EXPECT_EQ(profile->Database, access ? std::optional<std::string>("") : "c2Vjb25k") << c.Name;
  }
}

}  // namespace

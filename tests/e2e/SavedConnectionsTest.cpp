// The saved connections of the seven kinds through the driver, on a
// phone and on a pad, behind a login to a loopback test bridge: the kind's
// form, a good save listed, an edit cancelled (nothing changes), the
// connect (the bridge receives the kind's parameters with the password it
// can decrypt, and the answer's token opens the tree), an answer without a
// token (a protocol fault: nothing opens), a stored password that can no
// longer be read (the form asks for it; nothing is sent), and the question
// before a delete.
#include <gtest/gtest.h>

#include <mutex>
#include <tuple>

#include <nlohmann/json.hpp>

#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/FolderListing.h"
#include "bridge/lib/TestBridge.h"
#include "model/Constants.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "records/NodeDescriptor.h"
#include "model/store/BridgeProfile.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/LocalStore.h"
#include "model/store/SecretProtector.h"
#include "model/validation/MessageTexts.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Guid.h"
#include "platform/KeyStore.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"
#include "support/FormsDriverTest.h"
#include "support/TempFolder.h"
#include "toolkit/CryptoHelpers.h"
#include "toolkit/TextHelpers.h"

using namespace QuarnLib;

namespace {

constexpr const char* BridgeUser = "ada";
constexpr const char* BridgePassword = "bridge pass";
constexpr const char* DatabasePassword = "s3cret pässwörd";
constexpr const char* HomeTitle = "Connection Home";

// What differs between the kinds' roads.
struct KindRoad {
  const char* Title;
  const KindInfo* Kind;
  // The kind chooser's row of the kind.
  const char* ChooserRow;
  std::string_view ConnectType;
  // The form's captions, in order.
  std::vector<std::string> Captions;
  // The user field, and the switch field to turn on (empty: none) with the
  // profile member it sets.
  std::string UserField;
  std::string SwitchField;
  // Where the connect parameters carry the password.
  size_t PasswordAt;
  // The parameters the bridge receives (the password decrypted, the login
  // token left off).
  std::vector<std::string> Received;
  bool ConnectionProfile::*Switch = &ConnectionProfile::OptionB;
  // The form's title without its add or edit prefix.
  std::string FormTitle = std::string(Title) + " Connection";
  // A database field to fill in (empty: none).
  std::string DatabaseField = "";
  // The name and host fields (a form without a first header starts at f0).
  std::string NameField = "f1";
  std::string HostField = "f2";
  // The name in test names.
  const char* Id = "";
  // A new connection starts from a file picked in the bridge's file browser.
  bool PicksFile = false;
};

const KindRoad PostgreSqlRoad{
    .Title = "PostgreSQL",
    .Kind = &KindTable::PostgreSql,
    .ChooserRow = "d3",
    .ConnectType = BridgeProtocol::PostgreSqlConnectionType,
    .Captions = {"Name", "Host", "Port", "User", "Password", "Database"},
    .UserField = "f5",
    .SwitchField = "",
    .PasswordAt = 4,
    .Received = {"127.0.0.1", "5432", "reader", "postgres", DatabasePassword},
    .Id = "PostgreSql"};
const KindRoad SqlServerRoad{
    .Title = "SQL Server",
    .Kind = &KindTable::SqlServer,
    .ChooserRow = "d1",
    .ConnectType = BridgeProtocol::SqlServerConnectionType,
    .Captions = {"Name", "Server", "Encrypt", "User", "Password"},
    .UserField = "f5",
    .SwitchField = "f3",
    .PasswordAt = 2,
    .Received = {"127.0.0.1", "reader", DatabasePassword, std::string(TrueText)},
    .Id = "SqlServer"};
const KindRoad MySqlRoad{
    .Title = "MySQL",
    .Kind = &KindTable::MySql,
    .ChooserRow = "d0",
    .ConnectType = BridgeProtocol::MySqlConnectionType,
    .Captions = {"Name", "Host", "Port", "MySQL Database", "User", "Password"},
    .UserField = "f6",
    .SwitchField = "",
    .PasswordAt = 4,
    .Received = {"127.0.0.1", "3306", "reader", "mysql", DatabasePassword},
    .Id = "MySql"};
const KindRoad OracleRoad{
    .Title = "Oracle",
    .Kind = &KindTable::Oracle,
    .ChooserRow = "d2",
    .ConnectType = BridgeProtocol::OracleConnectionType,
    .Captions = {"Name", "Server", "Encrypt", "User", "Password"},
    .UserField = "f5",
    .SwitchField = "f3",
    .PasswordAt = 2,
    .Received = {"127.0.0.1", "reader", DatabasePassword, std::string(TrueText)},
    .Id = "Oracle"};
const KindRoad DB2Road{
    .Title = "DB2",
    .Kind = &KindTable::DB2,
    .ChooserRow = "d4",
    .ConnectType = BridgeProtocol::DB2ConnectionType,
    .Captions = {"Name", "Host", "Database", "Port", "User", "Password"},
    .UserField = "f6",
    .SwitchField = "",
    .PasswordAt = 4,
    .Received = {"127.0.0.1", "50000", "SAMPLE", "reader", DatabasePassword},
    .DatabaseField = "f3",
    .Id = "DB2"};
const KindRoad MongoDBRoad{
    .Title = "MongoDB",
    .Kind = &KindTable::MongoDB,
    .ChooserRow = "d6",
    .ConnectType = BridgeProtocol::MongoDBConnectionType,
    .Captions = {"Name", "MongoDB Host", "User", "Password", "Use TLS"},
    .UserField = "f2",
    .SwitchField = "f4",
    .PasswordAt = 2,
    .Received = {"127.0.0.1", "reader", DatabasePassword, std::string(TrueText)},
    .Switch = &ConnectionProfile::OptionA,
    .FormTitle = "MongoDB",
    .NameField = "f0",
    .HostField = "f1",
    .Id = "MongoDB"};
// A new connection starts from the served file picked in the remote file
// browser; the road then types its name and host over the picked ones.
const KindRoad AccessRoad{
    .Title = "Access",
    .Kind = &KindTable::Access,
    .ChooserRow = "d5",
    .ConnectType = BridgeProtocol::AccessConnectionType,
    .Captions = {"Name", "Database", "User", "Password", "Database Password"},
    .UserField = "f2",
    .SwitchField = "",
    .PasswordAt = 2,
    .Received = {"127.0.0.1", "reader", DatabasePassword, ""},
    .FormTitle = "Access",
    .NameField = "f0",
    .HostField = "f1",
    .Id = "Access",
    .PicksFile = true};

std::string TextOf(const Platform::Value& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

class SavedConnectionsTest
    : public QuarnTest::FormsDriverTest,
      public ::testing::WithParamInterface<std::tuple<std::string, const KindRoad*>> {
 protected:
  void SetUp() override {
    BridgeDispatcher::RegisterOperations(operations_);
    QuarnTest::AccountLogin::Register(operations_, BridgeUser, BridgePassword, tokens_);
    served_.WriteFile(PickedFile, "x");
    listing_.Register(operations_);
    operations_.Register(std::string(Road().ConnectType), std::string(BridgeProtocol::ConnectMethod), -1,
                         [this](const std::vector<Platform::Value>& arguments) { return Connect(arguments); });
    bridge_ = std::make_unique<QuarnTest::TestBridge>(operations_);
    FormsDriverTest::SetUp();
    RequestExecutor::ResetForTest();
    // The top of a connection's tree, until the kind's catalogue is there:
    // an empty menu.
    NodeCatalogs::RegisterCatalog(Road().Kind->KindName, [](const std::string& name, const auto&) {
      auto node = std::make_shared<NodeDescriptor>();
      node->Name = name;
      node->Title = HomeTitle;
      node->ModelType = TypeNames::ChoiceActionModel;
      node->IsMenu = true;
      node->ChildNames = std::vector<std::string>{};
      node->Actions = std::vector<int32_t>{12};
      NodeFactory::ApplyAdapters(*node, AdapterChoice::TilesOnly);
      return node;
    });
    LaunchApp(*Platform::DeviceProfile::Named(std::get<0>(GetParam())));
    LogIn();
  }
  void TearDown() override {
    FormsDriverTest::TearDown();
    NodeCatalogs::Clear();
    RequestExecutor::ResetForTest();
    bridge_.reset();
  }

  const KindRoad& Road() const { return *std::get<1>(GetParam()); }
  bool IsPad() const { return std::get<0>(GetParam()) == "pad"; }

  // The bridge's connect: records what it received, with the password
  // decrypted by the login token, and answers a fresh token (or nothing).
  Platform::Value Connect(const std::vector<Platform::Value>& arguments) {
    std::lock_guard lock(mutex_);
    received_.clear();
    const std::string loginToken = TextOf(arguments.back());
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
      const std::string text = TextOf(arguments[i]);
      received_.push_back(i == Road().PasswordAt ? Toolkit::CryptoHelpers::DecryptWithKey(text, loginToken) : text);
    }
    receivedLoginToken_ = loginToken;
    if (answerWithoutToken_) return Platform::Value::array();
    const std::string token = "conn-" + Platform::NewGuidText();
    tokens_->Bind(token, loginToken);
    return Platform::Value(token);
  }
  std::vector<std::string> Received() {
    std::lock_guard lock(mutex_);
    return received_;
  }

  // A stored bridge profile, logged into with its detail icon; then the
  // kind's connections from the kind chooser.
  void LogIn() {
    LogInAndChoose(*bridge_, BridgeUser, BridgePassword, Road().ChooserRow);
    ASSERT_EQ(FrontTitle(), Road().Title) << Render();
  }
  // The add action: the kind's form on a new profile, for a file kind
  // after picking the served file in the bridge's file browser.
  void OpenNewForm() {
    ASSERT_TRUE(Tap("t1").Ok);
    if (!Road().PicksFile) return;
    const auto scene = Scene();
    ASSERT_EQ(scene.Front().Items.size(), 1u) << scene.Render();
    EXPECT_EQ(scene.Front().Items[0].Title, PickedFile);
    ASSERT_TRUE(Tap("d" + scene.Front().Items[0].Id).Ok);
  }
  void AddConnection(const std::string& name) {
    OpenNewForm();
    ASSERT_TRUE(Clear(Road().NameField).Ok);
    ASSERT_TRUE(Type(name).Ok);
    ASSERT_TRUE(Clear(Road().HostField).Ok);
    ASSERT_TRUE(Type("127.0.0.1").Ok);
    if (!Road().SwitchField.empty()) {
      ASSERT_TRUE(Toggle(Road().SwitchField).Ok);
    }
    if (!Road().DatabaseField.empty()) {
      ASSERT_TRUE(Type("SAMPLE", Road().DatabaseField).Ok);
    }
    ASSERT_TRUE(Clear(Road().UserField).Ok);
    ASSERT_TRUE(Type("reader").Ok);
    ASSERT_TRUE(Return().Ok);
    ASSERT_TRUE(Type(DatabasePassword).Ok);
    ASSERT_TRUE(TapTitle("Save").Ok);
    ASSERT_FALSE(Scene().Alert) << Render();
  }
  std::vector<std::shared_ptr<ConnectionProfile>> Stored() { return LocalStore::GetConnections(Road().Kind->Kind); }
  std::vector<std::string> Listed() {
    std::vector<std::string> titles;
    for (const auto& item : Scene().Main.Items) titles.push_back(item.Title);
    return titles;
  }
  void CloseForm() { ASSERT_TRUE(LeaveFormUnsaved(IsPad()).Ok); }

  static constexpr const char* PickedFile = "Sales.accdb";
  QuarnTest::TempFolder served_;
  std::shared_ptr<QuarnTest::LoginTokens> tokens_ = std::make_shared<QuarnTest::LoginTokens>();
  QuarnTest::FolderListing listing_{served_.Path(), tokens_};
  Platform::BridgeOperationRegistry operations_;
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
  std::mutex mutex_;
  std::vector<std::string> received_;
  std::string receivedLoginToken_;
  bool answerWithoutToken_ = false;
};

TEST_P(SavedConnectionsTest, AddListEditCancelConnectAndDeleteAfterTheQuestion) {
  // The form of a new connection, with the kind's rows and defaults.
  OpenNewForm();
  EXPECT_EQ(FrontTitle(), "New " + Road().FormTitle);
  EXPECT_EQ(FormCaptions(), Road().Captions);
  if (Road().Kind == &KindTable::PostgreSql) {
    EXPECT_EQ(FormRow("Port").Value, "5432");
    EXPECT_EQ(FormRow("User").Value, "postgres");
    EXPECT_EQ(FormRow("Database").Value, "postgres");
  }
  if (Road().Kind == &KindTable::MySql) {
    EXPECT_EQ(FormRow("Port").Value, "3306");
    EXPECT_EQ(FormRow("MySQL Database").Value, "mysql");
  }
  if (Road().Kind == &KindTable::DB2) {
    EXPECT_EQ(FormRow("Port").Value, "50000");
  }
  if (Road().Kind == &KindTable::Access) {
    EXPECT_EQ(FormRow("Name").Value, "Sales.accdb");
    EXPECT_EQ(FormRow("Database").Value, served_ / PickedFile);
    EXPECT_EQ(FormRow("User").Value, "Admin");
    ASSERT_TRUE(Clear(Road().NameField).Ok);
  }
  // Nothing typed: the validator's messages, and nothing stored.
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_NE(Scene().Alert->Message.find("Please enter a name."), std::string::npos);
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_TRUE(Stored().empty());
  CloseForm();

  AddConnection("Sales");
  ASSERT_EQ(Stored().size(), 1u);
  const auto saved = Stored().front();
  EXPECT_EQ(saved->Name, "Sales");
  EXPECT_EQ(saved->UserName, "reader");
  EXPECT_EQ((*saved).*Road().Switch, !Road().SwitchField.empty());
  EXPECT_EQ(Toolkit::TextHelpers::FromBase64Text(saved->Password.value_or("")), DatabasePassword);
  EXPECT_EQ(FrontTitle(), Road().Title);
  EXPECT_EQ(Listed(), std::vector<std::string>{"Sales"});
  EXPECT_EQ(Render().find(DatabasePassword), std::string::npos);

  // An edit that is cancelled changes neither the store nor the list.
  const std::string before = Platform::ToJsonText(*Stored().front());
  ASSERT_TRUE(Tap("0").Ok);
  ASSERT_TRUE(Tap("t2").Ok);
  EXPECT_EQ(FrontTitle(), "Edit " + Road().FormTitle);
  EXPECT_EQ(FormRow("Name").Value, "Sales");
  EXPECT_EQ(FormRow("Password").Value, "");
  ASSERT_TRUE(Clear(Road().NameField).Ok);
  ASSERT_TRUE(Type("Changed").Ok);
  CloseForm();
  EXPECT_EQ(FrontTitle(), Road().Title);
  EXPECT_EQ(Platform::ToJsonText(*Stored().front()), before);
  EXPECT_EQ(Listed(), std::vector<std::string>{"Sales"});

  // Connect: the bridge gets the kind's parameters and can read the
  // password; the answer's token is kept and the tree opens.
  ASSERT_TRUE(Tap("d0").Ok);
  ASSERT_FALSE(Scene().Alert) << Render();
  EXPECT_EQ(Received(), Road().Received);
  EXPECT_EQ(receivedLoginToken_, RequestExecutor::LoginToken);
  ASSERT_TRUE(RequestExecutor::ConnectionToken);
  EXPECT_EQ(RequestExecutor::ConnectionToken->rfind("conn-", 0), 0u);
  EXPECT_EQ(FrontTitle(), HomeTitle);
  ASSERT_TRUE(Back().Ok);

  // An answer without a token is a protocol fault: the token stays and
  // nothing opens.
  const auto token = RequestExecutor::ConnectionToken;
  answerWithoutToken_ = true;
  ASSERT_TRUE(Tap("d0").Ok);
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, "The bridge answered without the expected token.");
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_EQ(RequestExecutor::ConnectionToken, token);
  EXPECT_EQ(FrontTitle(), Road().Title);

  // Delete asks first; only the confirmation deletes.
  ASSERT_TRUE(Tap("0").Ok);
  ASSERT_TRUE(Tap("t3").Ok);
  ASSERT_TRUE(Scene().Alert);
  EXPECT_EQ(Scene().Alert->Actions, (std::vector<std::string>{"Delete", "Cancel"}));
  ASSERT_TRUE(Alert("Cancel").Ok);
  EXPECT_EQ(Stored().size(), 1u);
  ASSERT_TRUE(Tap("t3").Ok);
  ASSERT_TRUE(Alert("Delete").Ok);
  EXPECT_TRUE(Stored().empty());
  EXPECT_TRUE(Listed().empty());
}

// The key that protected the stored password is lost: opening the row sends
// nothing (an empty password would only be another failed login) and opens
// its form asking for the password; once entered and saved, it connects.
TEST_P(SavedConnectionsTest, AStoredPasswordThatCannotBeReadOpensTheFormInsteadOfConnecting) {
  AddConnection("Sales");
  Platform::KeyStore::Current()->Remove(SecretProtector::KeyName);
  // The list read again, as after a launch.
  ASSERT_TRUE(Back().Ok);
  ASSERT_TRUE(Tap(Road().ChooserRow).Ok);
  ASSERT_EQ(FrontTitle(), Road().Title) << Render();
  EXPECT_EQ(Listed(), std::vector<std::string>{"Sales"});

  ASSERT_TRUE(Tap("d0").Ok);
  EXPECT_TRUE(Received().empty()) << "no connect was sent";
  EXPECT_FALSE(RequestExecutor::ConnectionToken);
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, MessageTexts::PasswordUnreadableText().value_or(""));
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_EQ(FrontTitle(), "Edit " + Road().FormTitle);
  EXPECT_EQ(FormRow("Name").Value, "Sales");
  EXPECT_EQ(FormRow("Password").Value, "");

  ASSERT_TRUE(Tap(Road().UserField).Ok);
  ASSERT_TRUE(Return().Ok);
  ASSERT_TRUE(Type(DatabasePassword).Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_FALSE(Scene().Alert) << Render();
  EXPECT_EQ(Stored().size(), 1u) << "the edit saved the row, it added none";
  ASSERT_TRUE(Tap("d0").Ok);
  ASSERT_FALSE(Scene().Alert) << Render();
  EXPECT_EQ(Received(), Road().Received);
  EXPECT_EQ(FrontTitle(), HomeTitle);
}

TEST_P(SavedConnectionsTest, TheSearchFindsNameOrHostButNotTheUser) {
  AddConnection("Alpha");
  AddConnection("Beta");
  // Each search starts from an empty bar (typing appends).
  const std::pair<const char*, std::vector<std::string>> searches[] = {
      {"ALPH", {"Alpha"}}, {"reader", {}}, {"127.0", {"Alpha", "Beta"}}};
  for (const auto& [text, listed] : searches) {
    ASSERT_TRUE(Search(text).Ok);
    EXPECT_EQ(Listed(), listed) << text;
    ASSERT_TRUE(CancelSearch().Ok);
  }
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Alpha", "Beta"}));
}

std::string CaseName(const ::testing::TestParamInfo<SavedConnectionsTest::ParamType>& info) {
  return std::get<0>(info.param) + "_" + std::get<1>(info.param)->Id;
}

INSTANTIATE_TEST_SUITE_P(DevicesAndKinds, SavedConnectionsTest,
                         ::testing::Combine(::testing::Values("phone", "pad"),
                                            ::testing::Values(&PostgreSqlRoad, &SqlServerRoad, &MySqlRoad,
                                                              &OracleRoad, &DB2Road, &MongoDBRoad, &AccessRoad)),
                         CaseName);

}  // namespace

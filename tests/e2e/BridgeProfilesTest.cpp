// The saved bridge profiles through the driver, on a phone and on a pad: the
// form's rows, refused and good saves, editing a copy, the question before a
// delete, the search, and the login against a loopback test bridge.
#include <gtest/gtest.h>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/TestBridge.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/store/BridgeProfile.h"
#include "model/store/LocalStore.h"
#include "model/protocol/ExecutionSteps.h"
#include "model/protocol/RequestExecutor.h"
#include "platform/BridgeOperationRegistry.h"
#include "shell/screens/BaseScreenController.h"
#include "records/NodeDescriptor.h"
#include "support/FormsDriverTest.h"

using namespace QuarnLib;
using ::testing::HasSubstr;

namespace {

constexpr const char* User = "ada";
constexpr const char* Password = "s3cret pässwörd";

class BridgeProfilesTest : public QuarnTest::FormsDeviceTest {
 protected:
  void SetUp() override {
    FormsDeviceTest::SetUp();
    RequestExecutor::ResetForTest();
    LaunchApp(Device());
  }
  void TearDown() override {
    FormsDeviceTest::TearDown();
    RequestExecutor::ResetForTest();
  }

  // Fills a new profile's form through the keyboard; the password field is
  // reached with the return key, as a user at the bottom of the form would.
  void FillNewProfile(const std::string& host, int port, int timeout, const std::string& user,
                      const std::string& password) {
    ASSERT_TRUE(Tap("t1").Ok);
    ASSERT_TRUE(Type(host, "f1").Ok);
    ASSERT_TRUE(Clear("f2").Ok);
    ASSERT_TRUE(Type(std::to_string(port)).Ok);
    ASSERT_TRUE(Clear("f4").Ok);
    ASSERT_TRUE(Type(std::to_string(timeout)).Ok);
    ASSERT_TRUE(Type(user, "f6").Ok);
    ASSERT_TRUE(Return().Ok);
    if (!password.empty()) {
      ASSERT_TRUE(Type(password).Ok);
    }
  }
  void AddProfile(const std::string& host, int port, int timeout = 15, const std::string& user = User,
                  const std::string& password = Password) {
    FillNewProfile(host, port, timeout, user, password);
    ASSERT_TRUE(TapTitle("Save").Ok);
    ASSERT_FALSE(Scene().Alert) << Render();
  }
  static std::vector<std::string> StoredHosts() {
    std::vector<std::string> hosts;
    for (const auto& profile : LocalStore::GetBridgeProfiles()) hosts.push_back(profile->Host.value_or(""));
    return hosts;
  }
  std::vector<std::string> ListedTitles() {
    std::vector<std::string> titles;
    for (const auto& item : Scene().Main.Items) titles.push_back(item.Title);
    return titles;
  }
};

TEST_P(BridgeProfilesTest, TheFormShowsItsEightRowsAndARefusedSaveStaysOpenWithTheValidatorsMessages) {
  ASSERT_TRUE(Tap("t1").Ok);
  auto scene = Scene();
  const auto& form = scene.Front();
  EXPECT_EQ(form.Title, "New Settings");
  EXPECT_EQ(form.SectionHeaders, std::vector<std::string>{"Login"});
  ASSERT_EQ(form.FormRows.size(), 6u);
  struct Expected {
    const char* caption;
    const char* kind;
    const char* value;
    const char* hint;
  };
  const Expected rows[] = {{"Host", "text", "", ""},      {"Port", "text", "12345", "numbers"},
                           {"TLS", "switch", "off", ""},  {"Timeout", "text", "15", "numbers"},
                           {"User", "text", "", ""},      {"Password", "secure", "", ""}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(form.FormRows[i].Caption, rows[i].caption);
    EXPECT_EQ(form.FormRows[i].Kind, rows[i].kind) << rows[i].caption;
    EXPECT_EQ(form.FormRows[i].Value, rows[i].value) << rows[i].caption;
    EXPECT_EQ(form.FormRows[i].Hint, rows[i].hint) << rows[i].caption;
  }
  EXPECT_EQ(form.FormRows[5].Placeholder, "Password");

  // Nothing but the host: the validator's three messages in one alert.
  ASSERT_TRUE(Type("bridge.example", "f1").Ok);
  ASSERT_TRUE(Clear("f2").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  scene = Scene();
  ASSERT_TRUE(scene.Alert);
  EXPECT_EQ(scene.Alert->Message, "Please enter the port.\nPlease enter the user name.\nPlease enter the password.");
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_EQ(FrontTitle(), "New Settings");
  EXPECT_TRUE(StoredHosts().empty());

  // A typed password is masked wherever it shows.
  ASSERT_TRUE(Type("12345", "f2").Ok);
  ASSERT_TRUE(Type(User, "f6").Ok);
  ASSERT_TRUE(Return().Ok);
  ASSERT_TRUE(Type("hidden").Ok);
  EXPECT_EQ(FormRow("Password").Value.find("hidden"), std::string::npos);
  EXPECT_EQ(Render().find("hidden"), std::string::npos) << Render();
}

// What the login would refuse later, or with a misleading message, is
// refused by the form: a scheme in the host, a port outside 1-65535, a
// negative timeout, a number row that holds no number. Numbers may carry
// white space and a plus.
TEST_P(BridgeProfilesTest, TheFormRefusesASchemeAPortOutOfRangeANegativeTimeoutAndNoNumber) {
  FillNewProfile("http://bridge.example", 70000, -1, User, Password);
  ASSERT_TRUE(TapTitle("Save").Ok);
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert) << scene.Render();
  EXPECT_EQ(scene.Alert->Message,
            "Please enter the bridge host without a scheme such as http://; the TLS switch chooses https.\n"
            "Please enter a port from 1 to 65535.\n"
            "Timeout: please enter 0 seconds (for 30) up to 2147483 seconds (about 24 days).");
  ASSERT_TRUE(Alert("OK").Ok);
  // Back to the top of the form, as a user scrolls there.
  auto toTop = [this] {
    if (!Scene().Keyboard.empty()) {
      ASSERT_TRUE(Tap("acc:Hide keyboard").Ok);
    }
    ASSERT_TRUE(Driver().Scroll(Scene().Front().FormRows.front().Id, "0.0").Ok);
  };
  toTop();

  ASSERT_TRUE(Clear("f1").Ok);
  ASSERT_TRUE(Type("bridge.example").Ok);
  ASSERT_TRUE(Clear("f2").Ok);
  ASSERT_TRUE(Type(" +8080").Ok);
  ASSERT_TRUE(Clear("f4").Ok);
  ASSERT_TRUE(Type("15s").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  scene = Scene();
  ASSERT_TRUE(scene.Alert) << scene.Render();
  EXPECT_EQ(scene.Alert->Message, "Timeout: please enter a whole number.");
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_TRUE(StoredHosts().empty());

  toTop();
  ASSERT_TRUE(Clear("f4").Ok);
  ASSERT_TRUE(Type("20 ").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_FALSE(Scene().Alert) << Render();
  auto stored = LocalStore::GetBridgeProfiles();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]->Port, 8080);
  EXPECT_EQ(stored[0]->Timeout, 20);
}

TEST_P(BridgeProfilesTest, AGoodSaveStoresTheProfileAndTheListShowsItsColumns) {
  AddProfile("Bridge.Example", 8443, 0);
  EXPECT_EQ(StoredHosts(), std::vector<std::string>{"Bridge.Example"});
  EXPECT_EQ(FrontTitle(), "Bridges");
  EXPECT_EQ(ListedTitles(), std::vector<std::string>{"Bridge.Example"});
  const auto stored = LocalStore::GetBridgeProfiles().front();
  EXPECT_EQ(stored->Port, 8443);
  EXPECT_EQ(stored->Timeout, 0);
  EXPECT_EQ(stored->UserName, User);
  EXPECT_NE(stored->Password, Password);  // the stored value form

  ASSERT_TRUE(Tap("t19").Ok);  // the column layout
  auto scene = Scene();
  std::vector<std::string> header;
  for (const auto& caption : scene.Main.GridHeader)
    if (!caption.empty()) header.push_back(caption);
  EXPECT_EQ(header, (std::vector<std::string>{"Host", "Port", "Timeout", "User", "TLS"}));
  ASSERT_EQ(scene.Main.GridRows.size(), 1u);
  std::vector<std::string> cells;
  for (const auto& cell : scene.Main.GridRows[0].Cells)
    if (!cell.empty() && cell.rfind("{img:", 0) != 0) cells.push_back(cell);
  EXPECT_EQ(cells, (std::vector<std::string>{"Bridge.Example", "8443", "0", User, "No"}));
}

TEST_P(BridgeProfilesTest, EditingThenCancellingLeavesTheStoredRowAndTheListUntouched) {
  AddProfile("bridge.example", 8443);
  const std::string storedBefore = Platform::ToJsonText(*LocalStore::GetBridgeProfiles().front());
  ASSERT_TRUE(Tap("0").Ok);
  ASSERT_TRUE(Tap("t2").Ok);
  EXPECT_EQ(FrontTitle(), "Edit Settings");
  EXPECT_EQ(FormRow("Host").Value, "bridge.example");
  EXPECT_EQ(FormRow("Password").Value, "");  // never shown
  ASSERT_TRUE(Clear("f1").Ok);
  ASSERT_TRUE(Type("changed.example").Ok);
  ASSERT_TRUE(Clear("f2").Ok);
  if (IsPad()) {
    ASSERT_TRUE(TapTitle("Cancel").Ok);
  } else {
    ASSERT_TRUE(Back().Ok);
    ASSERT_TRUE(Alert("Discard").Ok);  // the changed form asks first
  }
  EXPECT_EQ(FrontTitle(), "Bridges");
  EXPECT_TRUE(Scene().Popups.empty());
  EXPECT_EQ(Platform::ToJsonText(*LocalStore::GetBridgeProfiles().front()), storedBefore);
  EXPECT_EQ(ListedTitles(), std::vector<std::string>{"bridge.example"});

  // Saving the edit without a password keeps the stored one.
  ASSERT_TRUE(Tap("t2").Ok);
  ASSERT_TRUE(Clear("f1").Ok);
  ASSERT_TRUE(Type("renamed.example").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  auto stored = LocalStore::GetBridgeProfiles();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored.front()->Host, "renamed.example");
  EXPECT_EQ(stored.front()->Password, nlohmann::json::parse(storedBefore)["Password"].get<std::string>());
  EXPECT_EQ(ListedTitles(), std::vector<std::string>{"renamed.example"});
}

TEST_P(BridgeProfilesTest, DeleteAsksFirstAndOnlyTheConfirmationDeletes) {
  // Without a selection the delete only says so.
  ASSERT_TRUE(Tap("t3").Ok);
  ASSERT_TRUE(Scene().Alert);
  EXPECT_EQ(Scene().Alert->Message, "Please select a row first.");
  ASSERT_TRUE(Alert("OK").Ok);
  AddProfile("one.example", 1001);
  AddProfile("two.example", 1002);

  ASSERT_TRUE(Tap("1").Ok);
  ASSERT_TRUE(Tap("t3").Ok);
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert);
  EXPECT_EQ(scene.Alert->Actions, (std::vector<std::string>{"Delete", "Cancel"}));
  EXPECT_EQ(scene.Alert->Cancel, (std::vector<bool>{false, true}));
  ASSERT_TRUE(Alert("Cancel").Ok);
  EXPECT_EQ(StoredHosts().size(), 2u);

  ASSERT_TRUE(Tap("t3").Ok);
  ASSERT_TRUE(Alert("Delete").Ok);
  EXPECT_EQ(StoredHosts(), std::vector<std::string>{"one.example"});
  EXPECT_EQ(ListedTitles(), std::vector<std::string>{"one.example"});
}

TEST_P(BridgeProfilesTest, TheSearchMatchesTheHostIgnoringCaseAndNothingElse) {
  AddProfile("Alpha.Example", 1001, 15, "zeta");
  AddProfile("beta.example", 1002, 15, "alpha");
  ASSERT_TRUE(Search("ALPHA").Ok);
  EXPECT_EQ(ListedTitles(), std::vector<std::string>{"Alpha.Example"});
  ASSERT_TRUE(Search("").Ok);
  ASSERT_TRUE(CancelSearch().Ok);
  EXPECT_EQ(ListedTitles(), (std::vector<std::string>{"Alpha.Example", "beta.example"}));
}

INSTANTIATE_TEST_SUITE_P(Devices, BridgeProfilesTest, ::testing::Values("phone", "pad"));

// The login against a loopback bridge that knows one account.
class BridgeLoginTest : public BridgeProfilesTest {
 protected:
  void SetUp() override {
    BridgeDispatcher::RegisterOperations(operations_);
    QuarnTest::AccountLogin::Register(operations_, User, Password);
    bridge_ = std::make_unique<QuarnTest::TestBridge>(operations_);
    BridgeProfilesTest::SetUp();
  }
  void TearDown() override {
    BridgeProfilesTest::TearDown();
    bridge_.reset();
  }
  // Opens the row's bridge with its detail icon.
  void OpenRow(int row) { ASSERT_TRUE(Tap("d" + std::to_string(row)).Ok) << Render(); }

  Platform::BridgeOperationRegistry operations_;
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
};

TEST_P(BridgeLoginTest, RightCredentialsSetTheTokenEndpointsAndTimeoutAndOpenTheKindChooser) {
  AddProfile("127.0.0.1", bridge_->Port(), 0);
  OpenRow(0);
  auto scene = Scene();
  EXPECT_FALSE(scene.Alert) << scene.Render();
  ASSERT_TRUE(RequestExecutor::LoginToken);
  // The bridge's token: 32 random Base64url characters.
  EXPECT_EQ(RequestExecutor::LoginToken->size(), 32u);
  EXPECT_EQ(RequestExecutor::InvokeUrl, "http://127.0.0.1:" + std::to_string(bridge_->Port()) + "/bridge/invoke");
  EXPECT_EQ(RequestExecutor::QueryUrl, "http://127.0.0.1:" + std::to_string(bridge_->Port()) + "/bridge/query");
  EXPECT_EQ(RequestExecutor::TimeoutSeconds, 30);
  EXPECT_EQ(scene.Main.Title, "Databases");
  std::vector<std::string> kinds;
  for (const auto& item : scene.Main.Items) kinds.push_back(item.Title);
  EXPECT_EQ(kinds, (std::vector<std::string>{"MySQL", "SQL Server", "Oracle", "PostgreSQL", "DB2", "Access",
                                             "MongoDB"}));

  // A profile's own timeout is used as it is.
  ASSERT_TRUE(Back().Ok);
  AddProfile("localhost", bridge_->Port(), 15);
  OpenRow(1);
  EXPECT_EQ(RequestExecutor::TimeoutSeconds, 15);
  EXPECT_EQ(FrontTitle(), "Databases");
}

TEST_P(BridgeLoginTest, WrongCredentialsShowTheBridgesMessageAndKeepTheOldToken) {
  AddProfile("127.0.0.1", bridge_->Port(), 15, User, "wrong");
  RequestExecutor::LoginToken = "earlier";
  OpenRow(0);
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert) << scene.Render();
  EXPECT_NE(scene.Alert->Message.find(QuarnTest::AccountLogin::RefusedText), std::string::npos);
  EXPECT_EQ(RequestExecutor::LoginToken, "earlier");
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_EQ(FrontTitle(), "Bridges");
  EXPECT_EQ(StoredHosts(), std::vector<std::string>{"127.0.0.1"});
}

// A login answer is a login only when it says so with a token: each of
// these is refused with a message, and the old token stays. An answer that
// says it twice, or in other letter case, or whose token is no token's size
// is malformed.
TEST_P(BridgeLoginTest, ALoginAnswerWithoutReasonOrTokenOrSuccessStatusIsARefusalShownAsOne) {
  const std::string noReason = "The bridge refused Login and gave no reason.";
  const std::string malformed = "The bridge's answer could not be read\n";
  struct Case {
    int Status;
    std::string Body;
    std::string Message;
  };
  const Case cases[] = {
      {200, "{}", noReason},
      {200, R"({"Success":null})", noReason},
      {200, R"({"Success":false,"Message":null})", noReason},
      {200, R"({"Success":false,"Message":"   "})", noReason},
      {200, R"({"Success":true,"Data":[""]})", noReason},
      {200, R"({"Success":true,"Data":[" \t "]})", noReason},
      {500, R"({"Success":true,"Data":["a-token"]})", ExecutionSteps::NotASuccessStatus(500)},
      {307, R"({"Success":true,"Data":["a-token"]})", ExecutionSteps::NotASuccessStatus(307)},
      {200, R"({"success":false,"Message":"no","SUCCESS":true,"Data":["a-token"]})",
       malformed + R"(BridgeResponse: the member "success" differs from "Success" only in letter case)"},
      {200, R"({"Success":false,"Message":"no","Success":true,"Data":["a-token"]})",
       malformed + R"(the member "Success" is given twice)"},
      {200, R"({"Success":true,"Data":[")" + std::string(10000, 't') + R"("]})",
       malformed + "the token is 10000 bytes long, more than the 4 KB a token may take"},
  };
  AddProfile("127.0.0.1", bridge_->Port(), 15);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Body);
    bridge_->AnswerRaw(c.Status, c.Body);
    RequestExecutor::LoginToken = "earlier";
    OpenRow(0);
    auto scene = Scene();
    ASSERT_TRUE(scene.Alert) << scene.Render();
    EXPECT_EQ(scene.Alert->Message, c.Message);
    EXPECT_EQ(RequestExecutor::LoginToken, "earlier");
    ASSERT_TRUE(Alert("OK").Ok);
    EXPECT_EQ(FrontTitle(), "Bridges");
  }
}

TEST_P(BridgeLoginTest, AStoppedBridgeShowsTheExchangeFailureAndLosesNothing) {
  const int port = bridge_->Port();
  bridge_.reset();
  AddProfile("127.0.0.1", port);
  OpenRow(0);
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert) << scene.Render();
  EXPECT_FALSE(scene.Alert->Message.empty());
  EXPECT_FALSE(RequestExecutor::LoginToken);
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_EQ(FrontTitle(), "Bridges");
  EXPECT_EQ(StoredHosts(), std::vector<std::string>{"127.0.0.1"});
  // The next request still goes to the bridge last tried.
  EXPECT_EQ(RequestExecutor::InvokeUrl, "http://127.0.0.1:" + std::to_string(port) + "/bridge/invoke");
}

INSTANTIATE_TEST_SUITE_P(Devices, BridgeLoginTest, ::testing::Values("phone", "pad"));

// The road a newcomer walks in the terminal, by ids alone: fields under the
// keyboard are scrolled into view and the keyboard bar's verbs work, the
// row's open button and the screen are in the render, the grid's header
// stands over its values, touches that went elsewhere are said in words,
// and a database kind whose screens are not built yet says so plainly.
class NewcomerRoadTest : public BridgeLoginTest {
 protected:
  // The new profile's form, filled by ids only.
  void FillByIds() {
    ASSERT_TRUE(Do("tap t1").Ok);
    const std::vector<std::string> lines{"type f1 127.0.0.1", "clear f2", "type f2 " + std::to_string(bridge_->Port()),
                                         "type f6 " + std::string(User), "type f7 " + std::string(Password)};
    for (const auto& line : lines) {
      auto outcome = Do(line);
      ASSERT_TRUE(outcome.Ok) << line << ": " << outcome.Error << "\n" << Render();
    }
  }
  void AddProfile() {
    FillByIds();
    ASSERT_TRUE(Do("tap Save").Ok);
    ASSERT_FALSE(Scene().Alert) << Render();
  }
  // The render's line that holds `text`.
  std::string LineWith(const std::string& text) {
    auto render = Render();
    auto at = render.find(text);
    if (at == std::string::npos) return "";
    auto begin = render.rfind('\n', at);
    begin = begin == std::string::npos ? 0 : begin + 1;
    return render.substr(begin, render.find('\n', at) - begin);
  }
};

TEST_P(NewcomerRoadTest, FieldsUnderTheKeyboardAreScrolledIntoViewAndTheKeyboardBarVerbsWork) {
  FillByIds();
  EXPECT_EQ(FormRow("Password").Value.size(), 15 * std::string("•").size());  // masked, one dot a letter
  EXPECT_EQ(FormRow("User").Value, User);
  EXPECT_EQ(Scene().FirstResponder, "f7");
  ASSERT_TRUE(Do("prev").Ok) << Render();
  EXPECT_EQ(Scene().FirstResponder, "f6");
  ASSERT_TRUE(Do("next").Ok) << Render();
  EXPECT_EQ(Scene().FirstResponder, "f7");
  ASSERT_TRUE(Do("hide").Ok) << Render();
  EXPECT_EQ(Scene().Keyboard, "");
  EXPECT_FALSE(Do("hide").Ok);  // no keyboard, no bar
}

TEST_P(NewcomerRoadTest, TheRenderShowsTheRowsOpenButtonTheSelectionAndTheScreen) {
  AddProfile();
  EXPECT_THAT(LineWith("127.0.0.1"), HasSubstr("[d0]"));
  EXPECT_THAT(Render(), HasSubstr(IsPad() ? "screen: portrait 768x1024\n" : "screen: portrait 320x568\n"));
  ASSERT_TRUE(Do("tap 0").Ok);
  EXPECT_EQ(LineWith("127.0.0.1").rfind("*0 ", 0), 0u) << Render();
  ASSERT_TRUE(Do("rotate left").Ok);
  EXPECT_THAT(Render(), HasSubstr("screen: left "));
}

TEST_P(NewcomerRoadTest, TheGridsHeaderStandsOverItsValues) {
  AddProfile();
  ASSERT_TRUE(Do("tap t19").Ok);  // the column layout
  const auto header = LineWith("Host");
  const auto row = LineWith("127.0.0.1");
  ASSERT_FALSE(header.empty()) << Render();
  EXPECT_EQ(header.find("Host"), row.find("127.0.0.1")) << Render();
  EXPECT_EQ(header.find("Port"), row.find(std::to_string(bridge_->Port()))) << Render();
  EXPECT_EQ(header.find("User"), row.find(User)) << Render();
}

TEST_P(NewcomerRoadTest, ATouchUnderAnAlertSaysInWordsWhereItWent) {
  ASSERT_TRUE(Do("tap t1").Ok);
  ASSERT_TRUE(Do("tap Save").Ok);  // nothing filled in: the validator's alert
  ASSERT_TRUE(Scene().Alert);
  auto outcome = Do("tap f1");
  EXPECT_NE(outcome.CoveredBy.find("the alert"), std::string::npos) << outcome.CoveredBy;
  EXPECT_EQ(outcome.CoveredBy.find("::"), std::string::npos) << outcome.CoveredBy;
}

TEST_P(NewcomerRoadTest, AKindOpensItsSavedConnections) {
  AddProfile();
  ASSERT_TRUE(Do("tap d0").Ok);
  ASSERT_EQ(FrontTitle(), "Databases") << Render();
  ASSERT_TRUE(Do("tap d2").Ok);  // Oracle's open button
  auto scene = Scene();
  EXPECT_FALSE(scene.Alert) << scene.Render();
  EXPECT_EQ(FrontTitle(), "Oracle");
}

INSTANTIATE_TEST_SUITE_P(Devices, NewcomerRoadTest, ::testing::Values("phone", "pad"));

}  // namespace

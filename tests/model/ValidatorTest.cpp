// The validators: message order per kind and entity, uniqueness, stored
// secrets kept on edit, and secrets encoded exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string_view>

#include "toolkit/TextHelpers.h"
#include "model/store/BridgeProfile.h"
#include "model/validation/BridgeProfileValidator.h"
#include "model/protocol/BridgeEndpoints.h"
#include "model/protocol/HttpTransport.h"
#include "platform/Errors.h"
#include "model/store/ChartDefinition.h"
#include "model/validation/ChartValidator.h"
#include "model/store/ColorOption.h"
#include "model/validation/ColorOptionValidator.h"
#include "model/store/ConnectionProfile.h"
#include "model/validation/ConnectionValidator.h"
#include "model/Constants.h"
#include "model/store/FormField.h"
#include "records/FormFieldType.h"
#include "model/validation/FormFieldValidator.h"
#include "model/store/FormTable.h"
#include "model/validation/MessageTexts.h"
#include "model/store/SqliteConnection.h"
#include "model/validation/ValidationRules.h"
#include "model/validation/ValueTemplate.h"
#include "StoreFixture.h"

using namespace QuarnLib;

namespace {

using Messages = std::vector<std::string>;
using Validator = Messages (*)(ConnectionProfile&, bool);

// The message texts of the keys, in order.
Messages Texts(const std::vector<const char*>& keys) {
  Messages out;
  // A key without a text yields a visible placeholder naming it, so the comparison fails with the
  // key in its output instead of passing over it.
  for (const char* key : keys) out.push_back(MessageTexts::Text(key).value_or("<missing " + std::string(key) + ">"));
  return out;
}

// The expected stored form. Encoding a second time would give a different text, so comparing with
// this also catches a secret encoded twice.
std::string Encoded(const std::string& typed) { return Toolkit::TextHelpers::ToBase64Text(typed); }

// One row per database kind. The messages are compared as whole lists, so their order here is part
// of what is checked, not only their presence.
struct KindCase {
  int32_t Kind;
  Validator Validate;
  std::vector<const char*> EmptyMessages;
  // False means a missing password is accepted and stays missing, as for Access and MongoDB.
  bool NeedsPassword;
};

// The order of the rows matters: the field limit test pairs its host titles with them by index.
// The messages also decide which kinds the port test covers, so a kind that gains a port row needs
// "PortRequiredText" here.
const std::vector<KindCase> Kinds = {
    {DatabaseKind::MySql, &ConnectionValidator::ValidateMySqlConnection,
     {"NameRequiredText", "HostRequiredText", "PortRequiredText", "UserRequiredText", "DatabaseNameRequiredText",
      "PasswordRequiredText"},
     true},
    {DatabaseKind::SqlServer, &ConnectionValidator::ValidateSqlServerConnection,
     {"NameRequiredText", "ServerRequiredText", "UserRequiredText", "PasswordRequiredText"}, true},
    {DatabaseKind::Oracle, &ConnectionValidator::ValidateOracleConnection,
     {"NameRequiredText", "ServerRequiredText", "UserRequiredText", "PasswordRequiredText"}, true},
    {DatabaseKind::PostgreSql, &ConnectionValidator::ValidatePostgreSqlConnection,
     {"NameRequiredText", "HostRequiredText", "PortRequiredText", "UserRequiredText", "PasswordRequiredText"}, true},
    {DatabaseKind::DB2, &ConnectionValidator::ValidateDb2Connection,
     {"NameRequiredText", "HostRequiredText", "PortRequiredText", "UserRequiredText", "DatabaseFileRequiredText",
      "PasswordRequiredText"},
     true},
    {DatabaseKind::Access, &ConnectionValidator::ValidateAccessConnection,
     {"NameRequiredText", "DatabaseFileRequiredText"}, false},
    {DatabaseKind::MongoDB, &ConnectionValidator::ValidateMongoDbConnection,
     {"NameRequiredText", "MongoHostRequiredText"}, false},
};

// The password is in its typed form, not yet encoded. Each caller needs a fresh profile, because a
// successful validation replaces that password with the encoded form in place.
ConnectionProfile Complete(int32_t kind, const std::string& name) {
  ConnectionProfile p = QuarnTest::ConnectionOf(kind, name);
  p.Password = "typed";
  return p;
}

using ValidatorTest = QuarnTest::StoreFixture;

// Runs four profiles through each kind: an empty one, one named with a single blank, a full one,
// and one without its secrets. None is inserted, so the names cannot clash with stored rows.
TEST_F(ValidatorTest, EachKindReportsItsChecksInOrderAndEncodesAValidPassword) {
  for (const auto& kind : Kinds) {
    SCOPED_TRACE(kind.Kind);
    ConnectionProfile empty;
    empty.Kind = kind.Kind;
    EXPECT_EQ(kind.Validate(empty, false), Texts(kind.EmptyMessages));

    ConnectionProfile whitespace = Complete(kind.Kind, " ");
    EXPECT_EQ(kind.Validate(whitespace, false), Messages{}) << "whitespace counts as content";

    ConnectionProfile full = Complete(kind.Kind, "full");
    EXPECT_EQ(kind.Validate(full, false), Messages{});
    EXPECT_EQ(full.Password, Encoded("typed"));
    // Access treats its Database field as a second secret and encodes it too; for the other kinds
    // "sales" stays as typed.
    EXPECT_EQ(full.Database, kind.Kind == DatabaseKind::Access ? Encoded("sales") : "sales");

    ConnectionProfile noSecrets = Complete(kind.Kind, "no secrets");
    noSecrets.Password = std::nullopt;
    // Access passes here without a Database although an empty profile is told that its database
    // file is required. That message therefore depends on another field, the Host, which is still
    // filled in.
    noSecrets.Database = kind.Kind == DatabaseKind::Access ? std::nullopt : noSecrets.Database;
    EXPECT_EQ(kind.Validate(noSecrets, false), kind.NeedsPassword ? Texts({"PasswordRequiredText"}) : Messages{});
    // A missing password must stay missing. Encoding it would turn "none given" into an empty
    // secret.
    EXPECT_EQ(noSecrets.Password, std::nullopt);
  }
}

TEST_F(ValidatorTest, NamesAreUniqueWithinAKindIgnoringCase) {
  ConnectionProfile stored = Complete(DatabaseKind::SqlServer, "Sales Ünit");
  LocalStore::InsertConnection(stored);
  ConnectionProfile other = Complete(DatabaseKind::Oracle, "sales ünit");
  LocalStore::InsertConnection(other);

  ConnectionProfile same = Complete(DatabaseKind::SqlServer, "SALES ÜNIT");
  EXPECT_EQ(ConnectionValidator::ValidateSqlServerConnection(same, false), Texts({"NameExistsText"}));
  // The password is encoded only after the checks have passed. Encoding it before a refusal would
  // leave the user's next save to encode it again.
  EXPECT_EQ(same.Password, "typed") << "a refused save leaves the typed secret as it is";
  ConnectionProfile oracle = Complete(DatabaseKind::Oracle, "Sales Ünit");
  // Relies on the insert having written the new row's Id into the profile. With that Id and the
  // edit flag, the row holding the same name is recognised as the profile itself.
  oracle.Id = other.Id;
  EXPECT_EQ(ConnectionValidator::ValidateOracleConnection(oracle, true), Messages{}) << "editing keeps its own name";
  // The same name without an Id is a new profile, so the stored Oracle row now counts as a clash.
  oracle.Id = 0;
  EXPECT_EQ(ConnectionValidator::ValidateOracleConnection(oracle, false), Texts({"NameExistsText"}));
  // "Sales Ünit" is taken for SQL Server and Oracle by now, yet free for MySQL: uniqueness is
  // judged within one kind.
  ConnectionProfile mysql = Complete(DatabaseKind::MySql, "Sales Ünit");
  EXPECT_EQ(ConnectionValidator::ValidateMySqlConnection(mysql, false), Messages{});
}

TEST_F(ValidatorTest, AnEditKeepsTheStoredSecretsAndEncodesOnlyNewOnes) {
  for (const auto& kind : Kinds) {
    SCOPED_TRACE(kind.Kind);
    ConnectionProfile stored = Complete(kind.Kind, "stored");
    ASSERT_EQ(kind.Validate(stored, false), Messages{});
    LocalStore::InsertConnection(stored);

    // The copy is taken after validation and insertion, so it carries the row's Id and the already
    // encoded secrets, as a profile loaded for editing would.
    ConnectionProfile edited = stored;
    // On an edit, a missing password means "keep the stored one", not "clear it".
    edited.Password = std::nullopt;
    // The Access Database is a secret as well, so leaving it blank also keeps the stored value.
    // Other kinds must keep theirs filled in, as it is an ordinary field there.
    if (kind.Kind == DatabaseKind::Access) edited.Database = "";
    edited.Name = std::nullopt;  // first refused ...
    EXPECT_EQ(kind.Validate(edited, true), Texts({"NameRequiredText"}));
    edited.Name = "stored";  // ... then saved: the kept stored form is not encoded again
    EXPECT_EQ(kind.Validate(edited, true), Messages{});
    // After two validations the password must still be the single encoding of "typed". Taking the
    // kept form for newly typed text would have encoded it again.
    EXPECT_EQ(edited.Password, stored.Password);
    EXPECT_EQ(edited.Database, stored.Database);

    // A typed password replaces the kept one and is encoded once, even though this same profile
    // object has been validated twice before.
    edited.Password = "new";
    EXPECT_EQ(kind.Validate(edited, true), Messages{});
    EXPECT_EQ(edited.Password, Encoded("new"));

    // An edit whose row was deleted meanwhile (by another process on the
    // same folder) says so, with or without a typed password.
    ConnectionProfile gone = Complete(kind.Kind, "deleted meanwhile");
    // No row has this Id: the store is fresh and the loop inserts only one connection per kind.
    gone.Id = 999;
    gone.Password = std::nullopt;
    // The vanished row is the sole message. In particular, kinds that need a password do not ask
    // for one, which would mislead, since typing it cannot bring the row back.
    EXPECT_EQ(kind.Validate(gone, true), Texts({"ProfileGoneText"}));
    gone.Password = "typed";
    EXPECT_EQ(kind.Validate(gone, true), Texts({"ProfileGoneText"}));
  }
}

TEST_F(ValidatorTest, ANewProfileRefusedOnceIsEncodedOnceOnTheSecondSave) {
  ConnectionProfile p = Complete(DatabaseKind::MySql, "m");
  // Forces a refusal on a field other than the secret, so that the password goes through
  // validation twice: once left as typed, once encoded.
  p.Host = std::nullopt;
  EXPECT_EQ(ConnectionValidator::ValidateMySqlConnection(p, false), Texts({"HostRequiredText"}));
  EXPECT_EQ(p.Password, "typed");
  p.Host = "h";
  EXPECT_EQ(ConnectionValidator::ValidateMySqlConnection(p, false), Messages{});
  EXPECT_EQ(p.Password, Encoded("typed"));
}

TEST_F(ValidatorTest, BridgeProfiles) {
  BridgeProfile empty;
  // Timeout is not among the messages, so the value a new profile starts with is acceptable.
  EXPECT_EQ(BridgeProfileValidator::Validate(empty, false),
            Texts({"BridgeHostRequiredText", "PortRequiredText", "UserRequiredText", "PasswordRequiredText"}));

  BridgeProfile stored;
  stored.Host = "Bridge.Example";
  stored.Port = 12345;
  stored.UserName = "ops";
  stored.Password = "secret";
  stored.Host = std::nullopt;
  EXPECT_EQ(BridgeProfileValidator::Validate(stored, false), Texts({"BridgeHostRequiredText"}));
  stored.Host = "Bridge.Example";
  EXPECT_EQ(BridgeProfileValidator::Validate(stored, false), Messages{});
  EXPECT_EQ(stored.Password, Encoded("secret")) << "encoded once, after the refused save";
  LocalStore::InsertBridgeProfile(stored);

  BridgeProfile clash = stored;
  // Without an Id the copy is a new profile, so the row it was copied from counts as another
  // bridge.
  clash.Id = 0;
  // Hosts are compared ignoring case, while the message repeats the host as typed here rather than
  // as stored.
  clash.Host = "bridge.EXAMPLE";
  // The same host and port: the message names both.
  EXPECT_EQ(BridgeProfileValidator::Validate(clash, false),
            Messages{"A bridge profile for host bridge.EXAMPLE, port 12345 exists already."});
  // A second bridge on the same host listens on another port.
  clash.Port = 12346;
  EXPECT_EQ(BridgeProfileValidator::Validate(clash, false), Messages{});

  BridgeProfile edited = stored;
  // An empty password on an edit keeps the stored one, just as a missing password does for
  // connections. The zero timeout set next is a valid value, not a missing one.
  edited.Password = "";
  edited.Timeout = 0;
  EXPECT_EQ(BridgeProfileValidator::Validate(edited, true), Messages{});
  EXPECT_EQ(edited.Password, stored.Password) << "the stored form is kept, not encoded again";
  edited.Password = "changed";
  EXPECT_EQ(BridgeProfileValidator::Validate(edited, true), Messages{});
  EXPECT_EQ(edited.Password, Encoded("changed"));
}

// What the login would otherwise refuse with a misleading message, or send
// to a URL no bridge answers: each bad value gets its own clear message.
TEST_F(ValidatorTest, BridgeProfilesRefuseASchemeAPortOutOfRangeAndANegativeTimeout) {
  struct Case {
    const char* host;
    int32_t port;
    int32_t timeout;
    std::vector<const char*> messages;
  };
  // Both ends of the port range, 1 and 65535, are accepted. Port 0 counts as not filled in and
  // gets the "required" message, while -1 and 65536 are out of range. A host with a scheme gets
  // one message even if it also names a port, and the last row shows that bad fields are collected
  // in field order instead of stopping at the first.
  const std::vector<Case> cases = {
      {"bridge.example", 1, 0, {}},
      {"bridge.example", 65535, 30, {}},
      {"http://bridge.example", 12345, 15, {"BridgeHostSchemeText"}},
      {"https://bridge.example:443", 12345, 15, {"BridgeHostSchemeText"}},
      {"bridge.example", 65536, 15, {"PortRangeText"}},
      {"bridge.example", -1, 15, {"PortRangeText"}},
      {"bridge.example", 0, 15, {"PortRequiredText"}},
      {"bridge.example", 12345, -1, {"TimeoutRangeText"}},
      {"ftp://bridge.example", 70000, -5, {"BridgeHostSchemeText", "PortRangeText", "TimeoutRangeText"}},
  };
  for (const Case& c : cases) {
    BridgeProfile profile;
    profile.Host = c.host;
    profile.Port = c.port;
    profile.Timeout = c.timeout;
    profile.UserName = "ops";
    profile.Password = "secret";
    EXPECT_EQ(BridgeProfileValidator::Validate(profile, false), Texts(c.messages))
        << c.host << " " << c.port << " " << c.timeout;
  }
}

// The form and the login share one host rule: whatever the login would
// refuse, the form refuses at Save, naming the field and saying why.
TEST_F(ValidatorTest, BridgeProfilesRefuseTheHostsTheLoginRefuses) {
  struct Case {
    const char* host;
    const char* reason;  // null: accepted
  };
  const std::vector<Case> cases = {
      {"bridge.example", nullptr},
      {"10.1.2.3", nullptr},
      {"::1", nullptr},
      {"[fe80::1]", nullptr},
      {"10.1.2.3:81", "it may not name a port"},
      {"[::1]:81", "it may not name a port"},
      {"evil%2eexample", "it may not hold % escapes"},
      {"my host", "it may not hold white space"},
      {"tab\there", "it may not hold white space"},
      {"user@host", "any of / ? # @"},
      {"host/path", "any of / ? # @"},
      {"host?q", "any of / ? # @"},
      {"host#frag", "any of / ? # @"},
      {"a:b:c", "it is not a valid IPv6 address"},
      {"[bridge.example]", "only IPv6 addresses go in brackets"},
  };
  const std::string prefix = MessageTexts::HostTitle().value_or("") + ": not a valid bridge host; ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    BridgeProfile profile;
    profile.Host = c.host;
    profile.Port = 12345;
    profile.UserName = "ops";
    profile.Password = "secret";
    const auto messages = BridgeProfileValidator::Validate(profile, false);
    // The login's own check runs on the same host next to the form's, so the two cannot drift
    // apart: a host that one accepts and the other refuses fails the test.
    bool loginRefuses = false;
    try {
      // The endpoints themselves are not needed; only whether building them throws an argument
      // error counts.
      BridgeEndpoints::Build(false, c.host, 12345);
    } catch (const Platform::ArgumentError&) {
      loginRefuses = true;
    }
    EXPECT_EQ(loginRefuses, c.reason != nullptr);
    if (!c.reason) {
      EXPECT_EQ(messages, Messages{});
      continue;
    }
    // Stops this test before the first message is read when there is none, and makes sure that a
    // bad host is reported once only.
    ASSERT_EQ(messages.size(), 1u);
    // A reverse search limited to position 0 is a "starts with" test; it does not look for the
    // prefix further along.
    EXPECT_EQ(messages[0].rfind(prefix, 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find(c.reason), std::string::npos) << messages[0];
    EXPECT_EQ(profile.Password, "secret") << "a refused save leaves the typed secret as it is";
  }
}

// Every form with a port row takes 1 to 65535 and nothing else.
TEST_F(ValidatorTest, ConnectionPortsOutsideTheTcpRangeAreRefused) {
  // The extreme 32-bit values make sure that a port is compared as it stands and not narrowed
  // first: cut to 16 bits, the largest would become 65535 and pass.
  const std::vector<std::pair<int32_t, std::vector<const char*>>> ports = {
      {1, {}}, {65535, {}}, {-1, {"PortRangeText"}}, {65536, {"PortRangeText"}},
      {INT32_MIN, {"PortRangeText"}}, {INT32_MAX, {"PortRangeText"}}, {0, {"PortRequiredText"}}};
  for (const auto& kind : Kinds) {
    const auto& empty = kind.EmptyMessages;
    // Picks the kinds with a port row by their own expected messages: MySQL, PostgreSQL and DB2.
    // The string view makes the search compare characters; two plain character pointers would be
    // compared by address.
    if (std::find(empty.begin(), empty.end(), std::string_view("PortRequiredText")) == empty.end()) continue;
    for (const auto& [port, messages] : ports) {
      SCOPED_TRACE(testing::Message() << kind.Kind << " port " << port);
      ConnectionProfile profile = Complete(kind.Kind, "ported");
      profile.Port = port;
      EXPECT_EQ(kind.Validate(profile, false), Texts(messages));
    }
  }
}

// The limits each field's use needs, refused at Save with the field named:
// a host of any form (connections and bridges share one rule) with a control
// character or beyond the longest path, and a bridge timeout beyond what the
// transport takes.
TEST_F(ValidatorTest, FieldLimitsAreRefusedNamingTheField) {
  // One title per row of Kinds, in the same order. Access shows its Host under the title
  // "Database", so a refusal has to name it that way.
  const std::string hostTitles[] = {"Host", "Server", "Server", "Host", "Host", "Database", "MongoDB Host"};
  struct Case {
    const char* Name;
    std::string Host;
    const char* Reason;  // null: saved
  };
  // The limit counts bytes and is inclusive: 4096 pass and 4097 do not. The reason spells out
  // 4096, so changing the constant alone fails here. In the escapes, the character after the two
  // hex digits is not a hex digit; otherwise it would be read as part of the escape.
  const Case hosts[] = {
      {"a plain name", "db.example", nullptr},
      {"the longest", std::string(ValidationRules::MaxHostBytes, 'h'), nullptr},
      {"one byte longer", std::string(ValidationRules::MaxHostBytes + 1, 'h'), "it is longer than 4096 bytes"},
      {"100 kB", std::string(100 * 1024, 'h'), "it is longer than 4096 bytes"},
      {"ESC", "db\x1b[31m.example", "it may not hold control characters"},
      {"BEL", "db\x07.example", "it may not hold control characters"},
      {"CR", "db.example\r", "it may not hold control characters"},
      {"DEL", "db\x7f.example", "it may not hold control characters"},
  };
  for (std::size_t k = 0; k < Kinds.size(); ++k) {
    for (const auto& c : hosts) {
      SCOPED_TRACE(testing::Message() << Kinds[k].Kind << " " << c.Name);
      ConnectionProfile profile = Complete(Kinds[k].Kind, "limited");
      profile.Host = c.Host;
      // The whole text is compared, so a second message or a different title fails as well.
      const Messages expected =
          c.Reason ? Messages{hostTitles[k] + ": not a valid host; " + c.Reason + "."} : Messages{};
      EXPECT_EQ(Kinds[k].Validate(profile, false), expected);
    }
  }
  for (const auto& c : hosts) {
    // A bridge is given just the refused hosts, and only the start of its message is compared,
    // which differs from a connection's by the word "bridge".
    if (!c.Reason) continue;
    SCOPED_TRACE(std::string("bridge ") + c.Name);
    BridgeProfile bridge;
    bridge.Host = c.Host;
    bridge.Port = 12345;
    bridge.UserName = "ops";
    bridge.Password = "secret";
    const auto messages = BridgeProfileValidator::Validate(bridge, false);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Host: not a valid bridge host; ", 0), 0u) << messages[0];
  }
  // The limit itself is accepted and one second more is refused, as is the largest 32-bit value.
  const std::pair<int32_t, std::vector<const char*>> timeouts[] = {
      {HttpTransport::MaxTimeoutSeconds, {}},
      {HttpTransport::MaxTimeoutSeconds + 1, {"TimeoutRangeText"}},
      {INT32_MAX, {"TimeoutRangeText"}},
  };
  for (const auto& [timeout, messages] : timeouts) {
    BridgeProfile bridge;
    bridge.Host = "bridge.example";
    bridge.Port = 12345;
    bridge.Timeout = timeout;
    bridge.UserName = "ops";
    bridge.Password = "secret";
    EXPECT_EQ(BridgeProfileValidator::Validate(bridge, false), Texts(messages)) << timeout;
  }
  // Pins the limit, so the first refused timeout above is 2147484 seconds. A changed constant
  // would otherwise go unnoticed, since the cases are derived from it.
  EXPECT_EQ(HttpTransport::MaxTimeoutSeconds, 2147483);
  // The cases above compare the message with its own catalogue text, so they would pass whatever
  // it said. This checks that it names the field.
  EXPECT_NE(MessageTexts::TimeoutRangeText().value_or("").find("Timeout"), std::string::npos);
}

TEST_F(ValidatorTest, Charts) {
  // With only a name given, the other required parts are all reported at once, in order.
  ChartDefinition onlyName;
  onlyName.Name = "c";
  EXPECT_EQ(ChartValidator::Validate(onlyName, DatabaseKind::MySql, "t", false),
            Texts({"TypeRequiredText", "XColumnRequiredText", "ValueColumnsText", "AggregateRequiredText"}));

  struct Columns {
    std::optional<std::string> y1, y2, y3;
    bool bad;
  };
  // The first value column is required, and no two filled ones may be equal. A gap is allowed but
  // does not hide a repeat, so "A", "", "A" is refused. Column names are compared exactly: "a" and
  // "A" are two columns, unlike chart names, which ignore case.
  const std::vector<Columns> cases = {
      {"A", "B", "B", true},  {"A", "", "A", true},   {"A", "A", std::nullopt, true}, {std::nullopt, "B", "C", true},
      {"A", "B", "C", false}, {"a", "A", "", false},  {"A", std::nullopt, "B", false}, {"A", "", "", false},
  };
  for (const auto& c : cases) {
    ChartDefinition chart = QuarnTest::ValidChart(DatabaseKind::MySql, "t", "c");
    chart.YColumn1 = c.y1;
    chart.YColumn2 = c.y2;
    chart.YColumn3 = c.y3;
    EXPECT_EQ(ChartValidator::Validate(chart, DatabaseKind::MySql, "t", false),
              c.bad ? Texts({"ValueColumnsText"}) : Messages{})
        << c.y1.value_or("-") << "," << c.y2.value_or("-") << "," << c.y3.value_or("-");
  }

  ChartDefinition stored = QuarnTest::ValidChart(DatabaseKind::MySql, "t", "Sales");
  LocalStore::InsertChart(stored);
  ChartDefinition copy = stored;
  // Cleared so that the copy counts as a new chart; with the stored Id it would be taken for the
  // row itself.
  copy.Id = 0;
  copy.Name = "SALES";
  EXPECT_EQ(ChartValidator::Validate(copy, DatabaseKind::MySql, "t", false), Texts({"NameExistsText"}));
  // The same name is free for another table and, in the next check, for another kind: a chart name
  // is unique per kind and table together.
  EXPECT_EQ(ChartValidator::Validate(copy, DatabaseKind::MySql, "other", false), Messages{});
  EXPECT_EQ(ChartValidator::Validate(copy, DatabaseKind::Oracle, "t", false), Messages{});
  EXPECT_EQ(ChartValidator::Validate(stored, DatabaseKind::MySql, "t", true), Messages{});
}

TEST_F(ValidatorTest, FormFieldsAndColours) {
  FormField field;
  EXPECT_EQ(FormFieldValidator::Validate(field, DatabaseKind::DB2, "NEW", false),
            Texts({"FieldNameRequiredText", "TypeRequiredText"}));
  EXPECT_EQ(LocalStore::GetOrCreateFormTable(DatabaseKind::DB2, "NEW")->Id, 1) << "validating created the form row";

  field.Name = "Amount";
  field.FieldType = FormFieldType::Number;
  LocalStore::InsertFormField(DatabaseKind::DB2, "NEW", field);
  FormField twin = field;
  // Makes the copy a new field, so "amount" clashes with the stored "Amount". The original, which
  // has its Id from the insert, passes as an edit of itself.
  twin.Id = 0;
  twin.Name = "amount";
  EXPECT_EQ(FormFieldValidator::Validate(twin, DatabaseKind::DB2, "NEW", false), Texts({"NameExistsText"}));
  EXPECT_EQ(FormFieldValidator::Validate(field, DatabaseKind::DB2, "NEW", true), Messages{});

  ColorOption colour;
  EXPECT_EQ(ColorOptionValidator::ValidateColorOption(colour, false),
            Texts({"NameRequiredText", "ColorValueRequiredText"}));
  colour.Name = "Teal";
  colour.Value = "#03A6A5";
  LocalStore::InsertColorOption(colour);
  ColorOption twinColour = colour;
  twinColour.Id = 0;
  twinColour.Name = "TEAL";
  // An empty value on top of a taken name shows that the clash does not end the checks: both
  // messages come back.
  twinColour.Value = "";
  EXPECT_EQ(ColorOptionValidator::ValidateColorOption(twinColour, false),
            Texts({"NameExistsText", "ColorValueRequiredText"}));
  EXPECT_EQ(ColorOptionValidator::ValidateColorOption(colour, true), Messages{});
}

TEST(FieldValueTemplates, FollowTheFixedPairsPerDialect) {
  using Member = std::optional<std::string> (*)(const FormField&);
  // The names are the keys into the expected table, whose lookup throws on an unknown one, so a
  // new function needs an entry in both.
  const std::vector<std::pair<const char*, Member>> members = {
      {"FormatFieldValue", &FormFieldValidator::FormatFieldValue},
      {"FormatFieldValue2", &FormFieldValidator::FormatFieldValue2},
      {"FormatFieldValue3", &FormFieldValidator::FormatFieldValue3},
      {"FormatSqlServerFieldValue", &FormFieldValidator::FormatSqlServerFieldValue},
      {"FormatAccessFieldValue", &FormFieldValidator::FormatAccessFieldValue},
      {"FormatMySqlFieldValue", &FormFieldValidator::FormatMySqlFieldValue},
  };
  // The quotes are part of the template and the format follows the colon inside the placeholder.
  // FormatFieldValue alone leaves numbers and booleans unquoted and drops the time from a date and
  // time; Access alone puts the month first.
  const std::string quoted = "'{N}'", date = "'{N:yyyy-MM-dd}'", time = "'{N:yyyy-MM-dd HH:mm:ss}'",
                    accessTime = "'{N:MM/dd/yyyy HH:mm:ss}'", plain = "{N}";
  // Columns: Text, LongText, Number, Boolean, Date, date and time.
  const std::map<std::string, std::vector<std::string>> expected = {
      {"FormatFieldValue", {quoted, quoted, plain, plain, date, date}},
      {"FormatFieldValue2", {quoted, quoted, quoted, quoted, date, time}},
      {"FormatFieldValue3", {quoted, quoted, quoted, quoted, date, time}},
      {"FormatSqlServerFieldValue", {quoted, quoted, quoted, quoted, date, time}},
      {"FormatAccessFieldValue", {quoted, quoted, quoted, quoted, date, accessTime}},
      {"FormatMySqlFieldValue", {quoted, quoted, quoted, quoted, date, time}},
  };
  // Must keep the column order of the expected table, because both are read with the same index.
  const std::vector<const char*> types = {FormFieldType::Text, FormFieldType::LongText, FormFieldType::Number,
                                          FormFieldType::Boolean, FormFieldType::Date, FormFieldType::Time};
  for (const auto& [name, member] : members) {
    for (size_t i = 0; i < types.size(); ++i) {
      FormField field;
      field.Name = "N";
      field.FieldType = types[i];
      EXPECT_EQ(member(field), expected.at(name)[i]) << name << " " << types[i];

      // Colon, braces and backslash could be mistaken for placeholder syntax. The name has to come
      // back from the parser whole, as exactly one placeholder, so a field name cannot break or
      // add to the template.
      field.Name = "odd:{name}\\";
      auto text = member(field);
      ASSERT_TRUE(text);
      auto placeholders = ValueTemplate::Placeholders(*text);
      ASSERT_EQ(placeholders.size(), 1u) << *text;
      EXPECT_EQ(placeholders[0].Name, "odd:{name}\\");
    }
    FormField unknown;
    unknown.Name = "N";
    // A type that is not recognised gives no template at all rather than a quoted default. The
    // lower-case "text" is among them, so types are matched by exact case.
    for (std::optional<std::string> type : {std::optional<std::string>("text"), std::optional<std::string>(""),
                                            std::optional<std::string>()}) {
      unknown.FieldType = type;
      EXPECT_EQ(member(unknown), std::nullopt) << name;
    }
  }
}

}  // namespace

/*
 * Builds the commands that are later handed to the executor: plain invoke and query commands, the
 * same with a token in front, and the connect commands for each kind of database. A connect
 * command is table-driven: a layout lists which profile fields go out and in which order,
 * FieldValue turns each into a wire value, and BuildConnect appends the login token and passes the
 * list to CreateInvokeCommand. Tokens are read from RequestExecutor's shared state while a command
 * is being built, so a login must come before a connect command, and a token that changes later
 * does not reach commands already built.
 */
#include "model/protocol/BridgeCommand.h"

#include <optional>

#include "model/protocol/BridgeProtocol.h"
#include "model/store/ConnectionProfile.h"
#include "model/protocol/RequestExecutor.h"
#include "platform/Errors.h"
#include "platform/ValueConvert.h"
#include "toolkit/CryptoHelpers.h"
#include "toolkit/TextHelpers.h"

namespace QuarnLib {

namespace {

// One parameter of a connect layout, taken from the profile.
enum class Field {
  Host,
  Port,                 // boxed 32-bit integer
  UserName,
  DatabaseOrPostgres,   // absent: the PostgreSQL default database
  DatabaseOrEmpty,      // absent: the empty text
  // An absent name goes out as null here, unlike the two variants above.
  Database,             // as stored
  DatabaseSecret,       // Access: the database password, like PasswordOrEmpty
  Password,             // decoded, then encrypted with the login token
  PasswordOrEmpty,      // empty when nothing is stored, else like Password
  OptionA,              // TrueText / FalseText
  OptionB,
  ExtraText,
};

using Layout = std::vector<Field>;

// The layouts of the connect commands; every one ends with the login token.
const Layout PostgreSqlLayout{Field::Host, Field::Port, Field::UserName, Field::DatabaseOrPostgres, Field::Password};
// Parameters carry no names on the wire, so the order in a layout is the contract with the bridge
// operation. These vectors are filled during static initialization, so a connect builder must not
// run from another file's static initializer.
const Layout MySqlLayout{Field::Host, Field::Port, Field::UserName, Field::DatabaseOrEmpty, Field::Password};
// The database comes before the user name here, the reverse of the two layouts above.
const Layout DB2Layout{Field::Host, Field::Port, Field::Database, Field::UserName, Field::Password};
// Sends two encrypted values, the password and then the database field, and either may go out as
// empty text.
const Layout AccessLayout{Field::Host, Field::UserName, Field::PasswordOrEmpty, Field::DatabaseSecret};
const Layout SqlServerOracleLayout{Field::Host, Field::UserName, Field::Password, Field::OptionB};
const Layout MongoDBLayout{Field::Host, Field::UserName, Field::PasswordOrEmpty, Field::OptionA};
const Layout HostPortLayout{Field::Host, Field::Port, Field::UserName, Field::Password};
const Layout HostExtraLayout{Field::Host, Field::UserName, Field::Password, Field::ExtraText};
const Layout HostLayout{Field::Host, Field::UserName, Field::Password};

// The stored form is only Base64, so it is decoded first and the cipher works on the plain
// password. An absent password is treated as empty text and still goes through the cipher.
std::string WirePassword(const std::optional<std::string>& stored, const std::string& token) {
  auto plain = Toolkit::TextHelpers::FromBase64Text(stored.value_or(""));
  // The key-text cipher, which the bridge decrypts (AppUtil::EncryptText).
  return Toolkit::CryptoHelpers::EncryptWithKey(plain, token);
}

// Skips the cipher when nothing is stored, so the bridge receives a literal empty text rather than
// an encrypted one.
Platform::Value WirePasswordOrEmpty(const std::optional<std::string>& stored, const std::string& token) {
  if (!stored || stored->empty()) return "";
  return WirePassword(stored, token);
}

Platform::Value FlagText(bool flag) {
  return std::string(flag ? BridgeProtocol::TrueText : BridgeProtocol::FalseText);
}

Platform::Value FieldValue(Field field, const ConnectionProfile& p, const std::string& token) {
  switch (field) {
    case Field::Host: return Platform::FromOptionalText(p.Host);
    case Field::Port: return p.Port;
    case Field::UserName: return Platform::FromOptionalText(p.UserName);
    // The default replaces only an absent name; a name stored as empty text is sent as it is.
    case Field::DatabaseOrPostgres: return p.Database.value_or(std::string(BridgeProtocol::DefaultPostgreSqlDatabase));
    case Field::DatabaseOrEmpty: return p.Database.value_or("");
    case Field::Database: return Platform::FromOptionalText(p.Database);
    case Field::DatabaseSecret: return WirePasswordOrEmpty(p.Database, token);
    case Field::Password: return WirePassword(p.Password, token);
    case Field::PasswordOrEmpty: return WirePasswordOrEmpty(p.Password, token);
    case Field::OptionA: return FlagText(p.OptionA);
    case Field::OptionB: return FlagText(p.OptionB);
    case Field::ExtraText: return Platform::FromOptionalText(p.ExtraText);
  }
  // Reached only by a value outside the enumerators. A new Field needs its own case above, or its
  // parameter would go out as null.
  return nullptr;
}

// Maps the layout to parameters one for one and in order, so PostgreSqlLayout with its five fields
// gives six parameters, the sixth being the token.
std::shared_ptr<BridgeCommand> BuildConnect(std::string typeName, std::string methodName, const Layout& layout,
                                            const ConnectionProfile& profile) {
  // Without a login token the password would be encrypted under the build's
  // default key; refuse instead.
  const auto& token = RequestExecutor::LoginToken;
  // Must stay ahead of the loop, which dereferences the token for every field.
  if (!token || token->empty()) throw Platform::InvalidOperation("Log into a bridge before connecting to a database");
  std::vector<Platform::Value> parameters;
  parameters.reserve(layout.size() + 1);
  for (auto field : layout) parameters.push_back(FieldValue(field, profile, *token));
  parameters.push_back(*token);
  return BridgeCommand::CreateInvokeCommand(std::move(typeName), std::move(methodName), std::move(parameters), false);
}

// The choice depends on whether a connection token is set, not on its content; the login token is
// the fallback.
Platform::Value ActiveToken() {
  if (RequestExecutor::ConnectionToken) return *RequestExecutor::ConnectionToken;
  return Platform::FromOptionalText(RequestExecutor::LoginToken);
}

}  // namespace

std::shared_ptr<BridgeCommand> BridgeCommand::CreateInvokeCommand(std::string typeName, std::string methodName,
                                                                  std::vector<Platform::Value> parameters,
                                                                  bool synchronous) {
  auto command = std::make_shared<BridgeCommand>();
  command->Mode = CommandMode::Invoke;
  command->TypeName = std::move(typeName);
  command->MethodName = std::move(methodName);
  command->Parameters = std::move(parameters);
  command->Synchronous = synchronous;
  return command;
}

std::shared_ptr<BridgeCommand> BridgeCommand::CreateQueryCommand(std::string typeName, std::string methodName,
                                                                 std::vector<Platform::Value> parameters,
                                                                 Platform::Value options, bool synchronous) {
  auto command = CreateInvokeCommand(std::move(typeName), std::move(methodName), std::move(parameters), synchronous);
  // Has to follow CreateInvokeCommand, which sets the mode to Invoke.
  command->Mode = CommandMode::Query;
  command->Options = std::move(options);
  return command;
}

std::shared_ptr<BridgeCommand> BridgeCommand::CreateTokenInvokeCommand(std::string typeName, std::string methodName,
                                                                       std::vector<Platform::Value> parameters,
                                                                       bool synchronous) {
  // Arguments a, b become token, a, b. The position matters: BridgeDispatcher takes the first
  // parameter, when it is a string, as the token a request speaks for.
  parameters.insert(parameters.begin(), ActiveToken());
  return CreateInvokeCommand(std::move(typeName), std::move(methodName), std::move(parameters), synchronous);
}

std::shared_ptr<BridgeCommand> BridgeCommand::CreateTokenQueryCommand(std::string typeName, std::string methodName,
                                                                      std::vector<Platform::Value> parameters,
                                                                      Platform::Value options, bool synchronous) {
  // The dispatcher's cache key includes this token, so a further page finds the kept result only
  // when it is requested with the same token, type, method and Id.
  parameters.insert(parameters.begin(), ActiveToken());
  return CreateQueryCommand(std::move(typeName), std::move(methodName), std::move(parameters), std::move(options),
                            synchronous);
}

// Replaces both callbacks together. The completion is owned by the command, so one that captures a
// shared pointer to its own command keeps that command alive.
void BridgeCommand::SetCallbacks(std::weak_ptr<CommandObserver> observer, Completion completed) {
  Observer = std::move(observer);
  Completed = std::move(completed);
}

// Each use defines one public builder that differs from the others only in its layout; the header
// must declare the same name.
#define QUARN_CONNECT_BUILDER(Name, LayoutName)                                                              \
  std::shared_ptr<BridgeCommand> BridgeCommand::Name(std::string typeName, std::string methodName,          \
                                                     const ConnectionProfile& profile) {                    \
    return BuildConnect(std::move(typeName), std::move(methodName), LayoutName, profile);                   \
  }

// SQL Server and Oracle share one layout, so a change to it for one alters the parameters of the
// other.
QUARN_CONNECT_BUILDER(BuildPostgreSqlConnectCommand, PostgreSqlLayout)
QUARN_CONNECT_BUILDER(BuildMySqlConnectCommand, MySqlLayout)
QUARN_CONNECT_BUILDER(BuildDB2ConnectCommand, DB2Layout)
QUARN_CONNECT_BUILDER(BuildAccessConnectCommand, AccessLayout)
QUARN_CONNECT_BUILDER(BuildSqlServerConnectCommand, SqlServerOracleLayout)
QUARN_CONNECT_BUILDER(BuildOracleConnectCommand, SqlServerOracleLayout)
QUARN_CONNECT_BUILDER(BuildMongoDBConnectCommand, MongoDBLayout)
QUARN_CONNECT_BUILDER(BuildHostPortConnectCommand, HostPortLayout)
QUARN_CONNECT_BUILDER(BuildHostExtraConnectCommand, HostExtraLayout)
QUARN_CONNECT_BUILDER(BuildHostConnectCommand, HostLayout)

#undef QUARN_CONNECT_BUILDER

}  // namespace QuarnLib

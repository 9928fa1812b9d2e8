/*
 * Checks a connection of any of seven database kinds with one shared routine, steered by a
 * constant rule table per kind; the public members only pick the table. Validate loads the stored
 * connections of that kind, fills secrets left empty on an edit from the stored row, gathers the
 * messages and, if there are none, encodes the secrets in place. The caller's profile is therefore
 * changed: filled-in secrets stay in it even when the save is refused.
 */
#include "model/validation/ConnectionValidator.h"

#include <nlohmann/json.hpp>

#include "model/store/ConnectionProfile.h"
#include "model/Constants.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/ValidationRules.h"
#include "platform/CompositeFormat.h"

namespace QuarnLib {

namespace {

using namespace ValidationRules;
using TextOf = std::optional<std::string> (*)();

// What one kind checks, in the fixed order name, host, port, user, database,
// password.
struct KindRules {
  int32_t Kind;
  // The message for an empty host. It is called without a null test, so each table must set it,
  // and HostTitle too.
  TextOf HostText;
  TextOf HostTitle;          // the host row's title, which a refusal names
  bool CheckPort;
  bool CheckUser;
  // The message for an empty database, which also switches that check on.
  TextOf DatabaseText;       // null: no database check
  bool PasswordRequired;     // false: the secrets are optional
  // Makes Database follow the password's path: kept from the stored row when left empty on an
  // edit, and encoded before saving.
  bool DatabaseIsSecret;     // Access keeps its database password in Database
};

// The tables are filled by position, so a new field in KindRules must be added at the same place
// in each of them.
const KindRules MySql{DatabaseKind::MySql, &MessageTexts::HostRequiredText, &MessageTexts::HostTitle, true, true,
                      &MessageTexts::DatabaseNameRequiredText, true, false};
// No port check and a null database text: a connection without either is accepted.
const KindRules SqlServer{DatabaseKind::SqlServer, &MessageTexts::ServerRequiredText, &MessageTexts::ServerTitle, false,
                          true, nullptr, true, false};
const KindRules Oracle{DatabaseKind::Oracle, &MessageTexts::ServerRequiredText, &MessageTexts::ServerTitle, false, true,
                       nullptr, true, false};
const KindRules PostgreSql{DatabaseKind::PostgreSql, &MessageTexts::HostRequiredText, &MessageTexts::HostTitle, true,
                           true, nullptr, true, false};
const KindRules DB2{DatabaseKind::DB2, &MessageTexts::HostRequiredText, &MessageTexts::HostTitle, true, true,
                    &MessageTexts::DatabaseFileRequiredText, true, false};
// The host row carries the database file here, as its message and title show. Neither secret is
// required, so a file without a password can be saved.
const KindRules Access{DatabaseKind::Access, &MessageTexts::DatabaseFileRequiredText, &MessageTexts::DatabaseTitle,
                       false, false, nullptr, false, true};
// Only the name and the host can be refused; user, port, database and password may stay empty.
const KindRules MongoDB{DatabaseKind::MongoDB, &MessageTexts::MongoHostRequiredText, &MessageTexts::MongoHostTitle,
                        false, false, nullptr, false, false};

// Each call reads the stored rows afresh, so names are compared with what is saved now.
std::vector<std::string> Validate(const KindRules& rules, ConnectionProfile& profile, bool isEdit) {
  const auto stored = LocalStore::GetConnections(rules.Kind);
  const auto storedProfile = isEdit ? FindById(stored, profile.Id) : nullptr;
  // Another process on the same data folder may have deleted the row.
  if (isEdit && !storedProfile) return {MessageTexts::ProfileGoneText().value_or("")};
  Messages messages;
  CheckKey(messages, profile.Name, profile.Id, isEdit, stored, [](const ConnectionProfile& p) { return p.Name; },
           MessageTexts::NameRequiredText(), MessageTexts::NameExistsText());
  if (IsEmptyText(profile.Host))
    Add(messages, rules.HostText());
  else if (auto why = HostTextProblem(*profile.Host))
    messages.push_back(Platform::FormatComposite(MessageTexts::HostInvalidFormat().value_or(""),
                                                 {rules.HostTitle().value_or(""), *why}));

  // An edit form shows the secrets empty: keep the stored ones unless new ones were typed.
  if (storedProfile) {
    // Must come before the required checks, or an edit that leaves the password alone would be
    // refused as having none.
    if (IsEmptyText(profile.Password)) profile.Password = storedProfile->Password;
    if (rules.DatabaseIsSecret && IsEmptyText(profile.Database)) profile.Database = storedProfile->Database;
  }

  if (rules.CheckPort) CheckPort(messages, profile.Port);
  if (rules.CheckUser && IsEmptyText(profile.UserName)) Add(messages, MessageTexts::UserRequiredText());
  if (rules.DatabaseText && IsEmptyText(profile.Database)) Add(messages, rules.DatabaseText());
  if (rules.PasswordRequired && IsEmptyText(profile.Password)) Add(messages, MessageTexts::PasswordRequiredText());

  if (messages.empty()) {
    // A password filled in from the stored row equals the stored value and is left as it is;
    // encoding it again would give Base64 of Base64. A newly typed one differs and is encoded.
    ConvertSecret(profile.Password, isEdit, storedProfile ? &storedProfile->Password : nullptr);
    if (rules.DatabaseIsSecret)
      ConvertSecret(profile.Database, isEdit, storedProfile ? &storedProfile->Database : nullptr);
  }
  return messages;
}

}  // namespace

std::vector<std::string> ConnectionValidator::ValidateMySqlConnection(ConnectionProfile& profile, bool isEdit) {
  return Validate(MySql, profile, isEdit);
}
std::vector<std::string> ConnectionValidator::ValidateSqlServerConnection(ConnectionProfile& profile, bool isEdit) {
  return Validate(SqlServer, profile, isEdit);
}
std::vector<std::string> ConnectionValidator::ValidateOracleConnection(ConnectionProfile& profile, bool isEdit) {
  return Validate(Oracle, profile, isEdit);
}
std::vector<std::string> ConnectionValidator::ValidatePostgreSqlConnection(ConnectionProfile& profile, bool isEdit) {
  return Validate(PostgreSql, profile, isEdit);
}
std::vector<std::string> ConnectionValidator::ValidateDb2Connection(ConnectionProfile& profile, bool isEdit) {
  return Validate(DB2, profile, isEdit);
}
std::vector<std::string> ConnectionValidator::ValidateAccessConnection(ConnectionProfile& profile, bool isEdit) {
  return Validate(Access, profile, isEdit);
}
std::vector<std::string> ConnectionValidator::ValidateMongoDbConnection(ConnectionProfile& profile, bool isEdit) {
  return Validate(MongoDB, profile, isEdit);
}

}  // namespace QuarnLib

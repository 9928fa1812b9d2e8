/*
 * Describes a saved MySQL connection as one table of data: the grid's columns, the form's rows,
 * the defaults of a new profile, and pointers to the functions that validate it and build its
 * connect command. The shared list and form both receive this same object, so a field added for
 * one should be considered for the other.
 */
#include "databases/mysql/MySqlConnectionKind.h"

#include "databases/connections/SavedConnectionKind.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/store/ConnectionProfile.h"
#include "model/validation/ConnectionValidator.h"
#include "model/validation/MessageTexts.h"
#include "shell/forms/DetailItem.h"
#include "shell/nodes/KindTable.h"

namespace QuarnLib {

namespace {

// A new profile names the default port and database.
void Preset(ConnectionProfile& profile) {
  // The port is looked up by the profile's Kind, so Kind must be set before this runs. Both lines
  // overwrite what the profile held, which suits a new profile but not a saved one.
  profile.Port = ConnectionProfile::DefaultPort(profile.Kind);
  profile.Database = std::string(BridgeProtocol::DefaultMySqlDatabase);
}

}  // namespace

const SavedConnectionKind& MySqlConnectionKind() {
  using M = MessageTexts;
  using K = DetailItemKind;
  namespace Key = ConnectionKeys;
  using P = ConnectionProfile;
  // Built once, on the first call, and shared by reference afterwards. The port column names no
  // measured member and so has only its width of 6 to go by. The form's six fields stand in two
  // sections, each opened by a Header row without a key; the first header has no title. The
  // password is a form field only, never a column.
  static const SavedConnectionKind kind{
      .Info = KindTable::MySql,
      .Columns = {
          {.Title = &M::NameTitle, .Key = Key::Name, .Measured = &P::Name, .EmptyWidth = 20},
          {.Title = &M::HostTitle, .Key = Key::Host, .Measured = &P::Host, .EmptyWidth = 20},
          {.Title = &M::MySqlDatabaseTitle, .Key = Key::Database, .Measured = &P::Database, .EmptyWidth = 8},
          {.Title = &M::PortTitle, .Key = Key::Port, .Measured = nullptr, .EmptyWidth = 6},
          {.Title = &M::UserTitle, .Key = Key::UserName, .Measured = &P::UserName, .EmptyWidth = 20},
      },
      .SwitchKeys = {},
      .FormRows =
          {
              {.Kind = K::Header, .Key = nullptr, .Title = nullptr, .Hint = nullptr},
              {.Kind = K::Text, .Key = Key::Name, .Title = &M::NameTitle, .Hint = &M::NamePlaceholder},
              {.Kind = K::Text, .Key = Key::Host, .Title = &M::HostTitle, .Hint = &M::MySqlHostPlaceholder},
              {.Kind = K::Number, .Key = Key::Port, .Title = &M::PortTitle, .Hint = &M::PortPlaceholder},
              {.Kind = K::Text, .Key = Key::Database, .Title = &M::MySqlDatabaseTitle,
               .Hint = &M::MySqlDatabasePlaceholder},
              {.Kind = K::Header, .Key = nullptr, .Title = &M::LoginSectionTitle, .Hint = nullptr},
              {.Kind = K::Text, .Key = Key::UserName, .Title = &M::UserTitle, .Hint = &M::UserPlaceholder},
              {.Kind = K::Secret, .Key = Key::Password, .Title = &M::PasswordText, .Hint = &M::PasswordText},
          },
      .FormTitle = &M::MySqlConnectionTitle,
      .Preset = &Preset,
      .BuildConnect = &BridgeCommand::BuildMySqlConnectCommand,
      .ConnectType = BridgeProtocol::MySqlConnectionType,
      .Validate = &ConnectionValidator::ValidateMySqlConnection,
  };
  return kind;
}

}  // namespace QuarnLib

/*
 * Builds the record that makes the shared saved-connection code work for DB2. The grid model and
 * the form screen both receive it, so a field's column and form row are changed together here. A
 * column and a form row belong to the same profile field when they use the same key; the password
 * has a form row but no column and so stays out of the grid.
 */
#include "databases/db2/DB2ConnectionKind.h"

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

// Reads Kind to choose the port, so Kind must be set on the profile first; a port already there is
// overwritten.
void Preset(ConnectionProfile& profile) { profile.Port = ConnectionProfile::DefaultPort(profile.Kind); }

}  // namespace

// No row has a hint; the database row comes before the port row.
const SavedConnectionKind& DB2ConnectionKind() {
  using M = MessageTexts;
  using K = DetailItemKind;
  namespace Key = ConnectionKeys;
  using P = ConnectionProfile;
  // Made on the first call and shared by later ones, so the returned reference stays valid. Titles
  // are function addresses, so their text is fetched on use. The port has no member to measure and
  // relies on EmptyWidth alone.
  static const SavedConnectionKind kind{
      .Info = KindTable::DB2,
      .Columns = {
          {.Title = &M::NameTitle, .Key = Key::Name, .Measured = &P::Name, .EmptyWidth = 20},
          {.Title = &M::HostTitle, .Key = Key::Host, .Measured = &P::Host, .EmptyWidth = 20},
          {.Title = &M::DatabaseTitle, .Key = Key::Database, .Measured = &P::Database, .EmptyWidth = 20},
          {.Title = &M::PortTitle, .Key = Key::Port, .Measured = nullptr, .EmptyWidth = 6},
          {.Title = &M::UserTitle, .Key = Key::UserName, .Measured = &P::UserName, .EmptyWidth = 20},
      },
      .SwitchKeys = {},
      .FormRows =
          {
              {.Kind = K::Header, .Key = nullptr, .Title = nullptr, .Hint = nullptr},
              {.Kind = K::Text, .Key = Key::Name, .Title = &M::NameTitle, .Hint = nullptr},
              {.Kind = K::Text, .Key = Key::Host, .Title = &M::HostTitle, .Hint = nullptr},
              {.Kind = K::Text, .Key = Key::Database, .Title = &M::DatabaseTitle, .Hint = nullptr},
              {.Kind = K::Number, .Key = Key::Port, .Title = &M::PortTitle, .Hint = nullptr},
              {.Kind = K::Header, .Key = nullptr, .Title = &M::LoginSectionTitle, .Hint = nullptr},
              {.Kind = K::Text, .Key = Key::UserName, .Title = &M::UserTitle, .Hint = nullptr},
              {.Kind = K::Secret, .Key = Key::Password, .Title = &M::PasswordText, .Hint = nullptr},
          },
      .FormTitle = &M::DB2ConnectionTitle,
      .SearchesDatabase = true,
      .Preset = &Preset,
      .BuildConnect = &BridgeCommand::BuildDB2ConnectCommand,
      .ConnectType = BridgeProtocol::DB2ConnectionType,
      .Validate = &ConnectionValidator::ValidateDb2Connection,
  };
  return kind;
}

}  // namespace QuarnLib

/*
 * Describes the Oracle saved connections as one constant record that shared list and form code can
 * read. It holds the grid's columns, the form's rows in display order, and the functions that
 * check a profile and build its connect command. Supporting a further field means touching several
 * of these parts together, not just one.
 */
#include "databases/oracle/OracleConnectionKind.h"

#include "databases/connections/SavedConnectionKind.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/store/ConnectionProfile.h"
#include "model/validation/ConnectionValidator.h"
#include "model/validation/MessageTexts.h"
#include "shell/forms/DetailItem.h"
#include "shell/nodes/KindTable.h"

namespace QuarnLib {

// The switch binds OptionB: the flag the Oracle connect sends.
const SavedConnectionKind& OracleConnectionKind() {
  using M = MessageTexts;
  using K = DetailItemKind;
  namespace Key = ConnectionKeys;
  using P = ConnectionProfile;
  // A function-local static is built on the first call and then shared, so a reference to it stays
  // valid after the return. Key::OptionB has to agree in three places: the column, SwitchKeys and
  // the switch row. That column has no profile text to measure, hence the null Measured. The
  // password has a form row but no grid column.
  static const SavedConnectionKind kind{
      .Info = KindTable::Oracle,
      .Columns = {
          {.Title = &M::NameTitle, .Key = Key::Name, .Measured = &P::Name, .EmptyWidth = 20},
          {.Title = &M::ServerTitle, .Key = Key::Host, .Measured = &P::Host, .EmptyWidth = 20},
          {.Title = &M::EncryptTitle, .Key = Key::OptionB, .Measured = nullptr, .EmptyWidth = 6},
          {.Title = &M::UserTitle, .Key = Key::UserName, .Measured = &P::UserName, .EmptyWidth = 20},
      },
      .SwitchKeys = {Key::OptionB},
      .FormRows =
          {
              {.Kind = K::Header, .Key = nullptr, .Title = nullptr, .Hint = nullptr},
              {.Kind = K::Text, .Key = Key::Name, .Title = &M::NameTitle, .Hint = &M::NamePlaceholder},
              {.Kind = K::Text, .Key = Key::Host, .Title = &M::ServerTitle, .Hint = &M::ServerTitle},
              {.Kind = K::Switch, .Key = Key::OptionB, .Title = &M::EncryptTitle, .Hint = nullptr},
              {.Kind = K::Header, .Key = nullptr, .Title = &M::LoginSectionTitle, .Hint = nullptr},
              {.Kind = K::Text, .Key = Key::UserName, .Title = &M::UserTitle, .Hint = &M::UserPlaceholder},
              {.Kind = K::Secret, .Key = Key::Password, .Title = &M::PasswordText, .Hint = &M::PasswordText},
          },
      .FormTitle = &M::OracleConnectionTitle,
      .Preset = nullptr,
      .BuildConnect = &BridgeCommand::BuildOracleConnectCommand,
      .ConnectType = BridgeProtocol::OracleConnectionType,
      .Validate = &ConnectionValidator::ValidateOracleConnection,
  };
  return kind;
}

}  // namespace QuarnLib

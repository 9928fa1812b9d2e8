#include "databases/access/AccessConnectionKind.h"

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

void Preset(ConnectionProfile& profile) { profile.UserName = std::string(BridgeProtocol::DefaultAccessUser); }

}  // namespace

// One section. The host is the database file on the bridge's machine; the
// database text is a second secret, masked like the password. The list
// titles the file column "host", the form "database". The form is titled
// like the kind's connection node.
const SavedConnectionKind& AccessConnectionKind() {
  using M = MessageTexts;
  using K = DetailItemKind;
  namespace Key = ConnectionKeys;
  using P = ConnectionProfile;
  static const SavedConnectionKind kind{
      .Info = KindTable::Access,
      .Columns = {
          {.Title = &M::NameTitle, .Key = Key::Name, .Measured = &P::Name, .EmptyWidth = 20},
          {.Title = &M::HostTitle, .Key = Key::Host, .Measured = &P::Host, .EmptyWidth = 20},
          {.Title = &M::UserTitle, .Key = Key::UserName, .Measured = &P::UserName, .EmptyWidth = 20},
      },
      .SwitchKeys = {},
      .FormRows =
          {
              {.Kind = K::Text, .Key = Key::Name, .Title = &M::NameTitle, .Hint = &M::NamePlaceholder},
              {.Kind = K::Text, .Key = Key::Host, .Title = &M::DatabaseTitle, .Hint = &M::DatabaseTitle},
              {.Kind = K::Text, .Key = Key::UserName, .Title = &M::UserTitle, .Hint = &M::UserPlaceholder},
              {.Kind = K::Secret, .Key = Key::Password, .Title = &M::PasswordText, .Hint = &M::PasswordText},
              {.Kind = K::Secret, .Key = Key::Database, .Title = &M::AccessSecretTitle,
               .Hint = &M::AccessSecretTitle},
          },
      .FormTitle = nullptr,
      .PicksFile = true,
      .FileFilter = BridgeProtocol::AccessFileFilter,
      .PickTitle = &M::AccessPickTitle,
      .Preset = &Preset,
      .BuildConnect = &BridgeCommand::BuildAccessConnectCommand,
      .ConnectType = BridgeProtocol::AccessConnectionType,
      .Validate = &ConnectionValidator::ValidateAccessConnection,
  };
  return kind;
}

}  // namespace QuarnLib

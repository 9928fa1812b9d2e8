/*
 * Describes a saved MongoDB connection as one table of data: the grid's columns, the form's rows,
 * and pointers to the functions that validate a profile and build its connect command. The shared
 * list and form both receive this same object, so a change here reaches both.
 */
#include "databases/mongodb/MongoDBConnectionKind.h"

#include "databases/connections/SavedConnectionKind.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/store/ConnectionProfile.h"
#include "model/validation/ConnectionValidator.h"
#include "model/validation/MessageTexts.h"
#include "shell/forms/DetailItem.h"
#include "shell/nodes/KindTable.h"

namespace QuarnLib {

// One section; the switch binds OptionA, the flag the MongoDB connect sends.
// The form is titled like the kind's connection node.
const SavedConnectionKind& MongoDBConnectionKind() {
  using M = MessageTexts;
  using K = DetailItemKind;
  namespace Key = ConnectionKeys;
  using P = ConnectionProfile;
  // Built once, on the first call. The password has a form row but no column, so the grid never
  // lists it. There is no port or database row, and with a null Preset this kind fills in nothing
  // for a new profile. Designated initializers must stay in the order the struct declares its
  // fields.
  static const SavedConnectionKind kind{
      .Info = KindTable::MongoDB,
      .Columns = {
          {.Title = &M::NameTitle, .Key = Key::Name, .Measured = &P::Name, .EmptyWidth = 20},
          {.Title = &M::MongoHostTitle, .Key = Key::Host, .Measured = &P::Host, .EmptyWidth = 20},
          {.Title = &M::UserTitle, .Key = Key::UserName, .Measured = &P::UserName, .EmptyWidth = 20},
      },
      .SwitchKeys = {},
      .FormRows =
          {
              {.Kind = K::Text, .Key = Key::Name, .Title = &M::NameTitle, .Hint = &M::NamePlaceholder},
              {.Kind = K::Text, .Key = Key::Host, .Title = &M::MongoHostTitle, .Hint = &M::MongoHostPlaceholder},
              {.Kind = K::Text, .Key = Key::UserName, .Title = &M::UserTitle, .Hint = &M::UserTitle},
              {.Kind = K::Secret, .Key = Key::Password, .Title = &M::PasswordText, .Hint = &M::PasswordText},
              {.Kind = K::Switch, .Key = Key::OptionA, .Title = &M::MongoSslTitle, .Hint = &M::MongoSslTitle},
          },
      .FormTitle = nullptr,
      .Preset = nullptr,
      .BuildConnect = &BridgeCommand::BuildMongoDBConnectCommand,
      .ConnectType = BridgeProtocol::MongoDBConnectionType,
      .Validate = &ConnectionValidator::ValidateMongoDbConnection,
  };
  return kind;
}

}  // namespace QuarnLib

#include "bridge/scripted/ScriptedKinds.h"

#include "model/protocol/BridgeProtocol.h"

namespace QuarnTest {

namespace P = QuarnLib::BridgeProtocol;

// [host, user, encrypted password, switch, login token]
const ScriptedKind ScriptedKinds::Oracle = {
    .Folder = "oracle",
    .ConnectType = P::OracleConnectionType,
    .User = "HR",
    .Password = "Tig\u00e9r pass 1",
};

// [database file, user, encrypted password or "", encrypted database
// password or "", login token]
const ScriptedKind ScriptedKinds::Access = {
    .Folder = "access",
    .ConnectType = P::AccessConnectionType,
    .SecretAt = 3,
    .HostIsFile = true,
    .User = "Admin",
    .Password = "Acc\u00e9ss pass",
    .Secret = "D\u00e4tabase secret",
};

// [host, port, database, user, encrypted password, login token]
const ScriptedKind ScriptedKinds::DB2 = {
    .Folder = "db2",
    .ConnectType = P::DB2ConnectionType,
    .Arity = 6,
    .UserAt = 3,
    .PasswordAt = 4,
    .TokenAt = 5,
    .User = "db2inst1",
    .Password = "D\u00e9b2 pass",
};

// [host, user, encrypted password or "", switch, login token]
const ScriptedKind ScriptedKinds::MongoDB = {
    .Folder = "mongodb",
    .ConnectType = P::MongoDBConnectionType,
    .User = "mongo",
    .Password = "M\u00f6ngo pass",
};

}  // namespace QuarnTest

// A scripted SQL Server behind the test bridge: the scripted peer with the
// SQL Server catalogue of tests/fixtures/sqlserver and its one account.
#pragma once

#include <memory>
#include <string>

#include "bridge/scripted/ScriptedPeer.h"
#include "model/protocol/BridgeProtocol.h"

namespace QuarnTest {

class ScriptedSqlServer : public ScriptedPeer {
 public:
  // What the scripted server accepts at connect.
  static constexpr const char* User = "sa";
  static constexpr const char* Password = "Str0ng p\u00e4ssw\u00f6rd";
  // [host, user, encrypted password, switch, login token]
  static constexpr ScriptedKind SqlServerKind = {
      .Folder = "sqlserver",
      .ConnectType = QuarnLib::BridgeProtocol::SqlServerConnectionType,
      .User = User,
      .Password = Password,
  };

  // Reads the catalogue from `folder` (the fixture folder by default). With
  // `tokens`, a connect must carry a login token they issued.
  explicit ScriptedSqlServer(std::string folder = DefaultFolder(), std::shared_ptr<LoginTokens> tokens = nullptr)
      : ScriptedPeer(SqlServerKind, std::move(tokens), std::move(folder)) {}
  static std::string DefaultFolder() { return FixtureFolder(SqlServerKind); }
};

}  // namespace QuarnTest

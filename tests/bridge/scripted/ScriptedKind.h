// One row per database kind the scripted peer stands in for: where its
// fixtures live, how its connect command is laid out and the one account it
// accepts. The connect positions follow the kind's connect builder.
#pragma once

#include <string_view>

namespace QuarnTest {

struct ScriptedKind {
  // The fixture folder below tests/fixtures, also the connection tokens' prefix.
  std::string_view Folder;
  std::string_view ConnectType;
  int Arity = 5;
  int HostAt = 0;
  int UserAt = 1;
  int PasswordAt = 2;
  // A second encrypted secret (the Access database password); -1 for none.
  int SecretAt = -1;
  int TokenAt = 4;
  // The host names a database file that must lie inside the served folder.
  bool HostIsFile = false;
  // The account: the user, its password and the second secret.
  std::string_view User = {};
  std::string_view Password = {};
  std::string_view Secret = {};
};

}  // namespace QuarnTest

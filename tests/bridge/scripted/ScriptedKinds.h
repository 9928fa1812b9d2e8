// The kinds the scripted peer stands in for, besides SQL Server (whose row
// lives with ScriptedSqlServer): no such server runs here.
#pragma once

#include "bridge/scripted/ScriptedKind.h"

namespace QuarnTest {

struct ScriptedKinds {
  static const ScriptedKind Oracle;
  static const ScriptedKind Access;
  static const ScriptedKind DB2;
  static const ScriptedKind MongoDB;
};

}  // namespace QuarnTest

// The database kinds as data: one row per kind, with the texts every layer
// shares (the kind text of node descriptors, the caption of the kind's
// connection node, its image name, the build that serves only that kind).
// The shell never names a kind's module; it reaches the kinds through this
// table and the node catalogues registered for them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QuarnLib {

struct KindInfo {
  // DatabaseKind value; 0 for the two further kinds.
  int32_t Kind;
  // The kind text of node descriptors (KindName).
  std::string_view KindName;
  // Title of the kind's connection node, also answered by GetAppKindValue.
  std::string_view Caption;
  // The application node of the kind's saved connections.
  std::string_view ConnectionNode;
  // Image of the connection node and of every saved connection row.
  std::string_view ImageName;
  // AppKindText of the build that serves only this kind.
  std::string_view AppKindText;
  // The list model and the connection form of the connection node (none for
  // the two further kinds).
  std::string_view ConnectionModelType;
  std::string_view ConnectionDetailType;
  // The catalogue node a saved connection opens: in full navigation, and in
  // compact navigation.
  std::string_view EntryNode;
  std::string_view CompactEntryNode;
  // The model of the kind's query screens (its command class).
  std::string_view StudioModelType;
  // Which of the two connection action sets the connection node offers.
  bool UsesConnectionSetA;
  // Where a table's data screen returns to (its Back): the kind's home or
  // main menu; empty for a kind without one (the previous screen).
  std::string_view RootNode;
};

class KindTable {
 public:
  static const KindInfo MySql;
  static const KindInfo SqlServer;
  static const KindInfo Oracle;
  static const KindInfo PostgreSql;
  static const KindInfo DB2;
  static const KindInfo Access;
  static const KindInfo MongoDB;
  static const KindInfo ExtraKindA;
  static const KindInfo ExtraKindB;

  // The seven database kinds in catalogue order: MySQL, SQL Server, Oracle,
  // PostgreSQL, DB2, Access, MongoDB.
  static const std::array<const KindInfo*, 7>& DatabaseKinds();
  // The kind whose KindName equals `kindName` exactly, among all nine rows.
  static const KindInfo* FindByKindName(std::string_view kindName);
  // The kind whose connection node is `nodeName`, among all nine rows.
  static const KindInfo* FindByConnectionNode(std::string_view nodeName);
  // The DatabaseKind of a kind text: MySQL 1, SQL Server 2, Oracle 3,
  // PostgreSQL 4, DB2 5, Access 9; anything else (MongoDB included) 0.
  static int32_t DatabaseKindOf(const std::optional<std::string>& kindName);
};

}  // namespace QuarnLib

// The app-kind flags: which build is running, read from the main bundle.
#include "shell/app/AppUtil.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeNames.h"
#include "shell/app/QuarnLibApplication.h"

namespace QuarnLib {

namespace {

// Both texts must agree to the letter, case included: "quarn lite" would not count as the lite
// edition.
bool KindIs(std::string_view text) { return QuarnLibApplication::AppKindText() == text; }

// The kinds GetAppKindValue tests, in its order, with their flags.
struct FlaggedKind {
  bool (*Flag)();
  const KindInfo* Kind;
};
// The lookup stops at its first match, so for the root node an earlier row wins over a later one.
// The rows hold addresses of the KindTable entries, not copies, so the entries are not read until
// a lookup runs. MongoDB and the two editions have flags but no row, so the lookup does not
// consult them.
const FlaggedKind FlaggedKinds[] = {
    {&AppUtil::IsMySqlKind, &KindTable::MySql},       {&AppUtil::IsSqlServerKind, &KindTable::SqlServer},
    {&AppUtil::IsOracleKind, &KindTable::Oracle},     {&AppUtil::IsPostgreSqlKind, &KindTable::PostgreSql},
    {&AppUtil::IsDb2Kind, &KindTable::DB2},           {&AppUtil::IsAccessKind, &KindTable::Access},
    {&AppUtil::IsExtraKindA, &KindTable::ExtraKindA}, {&AppUtil::IsExtraKindB, &KindTable::ExtraKindB},
};

}  // namespace

bool AppUtil::IsMySqlKind() { return KindIs(KindTable::MySql.AppKindText); }
// A build with the alternate text counts as SQL Server too and gets the caption of the same table
// entry.
bool AppUtil::IsSqlServerKind() {
  return KindIs(KindTable::SqlServer.AppKindText) || KindIs(SqlServerAlternateKindText);
}
bool AppUtil::IsOracleKind() { return KindIs(KindTable::Oracle.AppKindText); }
bool AppUtil::IsPostgreSqlKind() { return KindIs(KindTable::PostgreSql.AppKindText); }
bool AppUtil::IsDb2Kind() { return KindIs(KindTable::DB2.AppKindText); }
bool AppUtil::IsAccessKind() { return KindIs(KindTable::Access.AppKindText); }
bool AppUtil::IsMongoDbKind() { return KindIs(KindTable::MongoDB.AppKindText); }
bool AppUtil::IsExtraKindA() { return KindIs(KindTable::ExtraKindA.AppKindText); }
bool AppUtil::IsExtraKindB() { return KindIs(KindTable::ExtraKindB.AppKindText); }
bool AppUtil::IsLiteEdition() { return KindIs(LiteEditionText); }
bool AppUtil::IsDemoEdition() { return KindIs(DemoEditionText); }

bool AppUtil::IsAnyOfFourKinds() { return IsMySqlKind() || IsOracleKind() || IsPostgreSqlKind() || IsMongoDbKind(); }

std::optional<std::string> AppUtil::GetAppKindValue(std::string_view nodeName) {
  bool root = nodeName == NodeNames::RootNode;
  for (const auto& entry : FlaggedKinds) {
    // Only the root node depends on the running build. Any other name is compared with the
    // connection nodes alone, so a MySQL build still gets Oracle's caption for Oracle's connection
    // node.
    bool match = root ? entry.Flag() : entry.Kind->ConnectionNode == nodeName;
    if (match) return std::string(entry.Kind->Caption);
  }
  return std::nullopt;
}

}  // namespace QuarnLib

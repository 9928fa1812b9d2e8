// What the saved-connection list and form of one database kind differ in,
// as data: the grid's columns, the form's rows, the defaults of a new
// profile, and how the kind connects and validates. Each kind fills one of
// these; the list model and the form read nothing else of their kind.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuarnLib {

class BridgeCommand;
class ConnectionProfile;
struct KindInfo;

// The profile members the grids and forms bind, by property name.
namespace ConnectionKeys {
inline constexpr const char* Name = "Name";
inline constexpr const char* Host = "Host";
inline constexpr const char* Port = "Port";
inline constexpr const char* Database = "Database";
inline constexpr const char* UserName = "UserName";
inline constexpr const char* Password = "Password";
inline constexpr const char* OptionA = "OptionA";
inline constexpr const char* OptionB = "OptionB";
}  // namespace ConnectionKeys

// A text of the message text table.
using ConnectionTextOf = std::optional<std::string> (*)();

// One grid column. Its width is the longest text of `Measured` over the
// loaded profiles plus one; `EmptyWidth` without rows, and always when
// nothing is measured.
struct ConnectionColumn {
  ConnectionTextOf Title;
  // The profile member the column shows.
  const char* Key;
  std::optional<std::string> ConnectionProfile::*Measured;
  int32_t EmptyWidth;
};

// One form row; no key for a section header, no title or hint where the
// text pointer is null.
struct ConnectionFormRow {
  int32_t Kind;
  const char* Key;
  ConnectionTextOf Title;
  ConnectionTextOf Hint;
};

struct SavedConnectionKind {
  // The kind table's row: the DatabaseKind loaded and given to new
  // profiles, and the image of every row.
  const KindInfo& Info;
  std::vector<ConnectionColumn> Columns;
  // Columns showing a switch (rendered yes / no).
  std::vector<std::string> SwitchKeys;
  std::vector<ConnectionFormRow> FormRows;
  // The form's title; none: the caption of the kind's connection node.
  ConnectionTextOf FormTitle;
  // The search also looks at the database text.
  bool SearchesDatabase = false;
  // A new connection starts from a database file picked on the bridge's
  // machine (the connection token is cleared first), in the remote file
  // browser with this filter (the listing's second parameter) and title.
  bool PicksFile = false;
  std::string_view FileFilter = {};
  ConnectionTextOf PickTitle = nullptr;
  // The kind's defaults of a new profile (beside its Kind).
  void (*Preset)(ConnectionProfile& profile);
  // The kind's connect builder and the bridge type of its connect.
  std::shared_ptr<BridgeCommand> (*BuildConnect)(std::string typeName, std::string methodName,
                                                 const ConnectionProfile& profile);
  std::string_view ConnectType;
  // The kind's validator: messages, empty when the profile may be saved.
  std::vector<std::string> (*Validate)(ConnectionProfile& profile, bool isEdit);
};

}  // namespace QuarnLib

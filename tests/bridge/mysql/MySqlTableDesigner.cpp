/*
 * Turns rows that describe columns into CREATE TABLE and ALTER TABLE text and runs it on a
 * session. Rows of the designer's table and rows of the server's catalog both pass through
 * ColumnOf, so the two sides of an alter are normalised alike before they are compared. Create and
 * Alter read the rows, hand them to statement builders that need no connection, and run the text
 * through MySqlSession::Query. No state is kept between calls, and a refused name, type or size
 * throws while the text is still being built, before the server is changed.
 */
#include "bridge/mysql/MySqlTableDesigner.h"

#include <algorithm>
#include <charconv>

#include "bridge/mysql/MySqlNodeQueries.h"
#include "bridge/mysql/MySqlSession.h"
#include "databases/catalog/CatalogTexts.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/MySqlProtocol.h"
#include "records/ResultTable.h"
#include "model/validation/TextCompare.h"
#include "platform/Errors.h"
#include "platform/data/CellValue.h"
#include "platform/data/DataTable.h"

namespace QuarnTest {

namespace {

namespace Col = QuarnLib::MySqlProtocol::Columns;
namespace Flag = QuarnLib::MySqlProtocol::Flags;
namespace Shared = QuarnLib::DictionaryProtocol::Columns;
// Both texts as views: the library has an overload for optional texts too.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return QuarnLib::EqualsIgnoringCase(a, b); }

const std::vector<std::string> Types = {
    "tinyint", "smallint", "mediumint", "int",      "bigint",   "decimal",    "float",    "double",
    "bit",     "date",     "datetime",  "timestamp", "time",    "year",       "char",     "varchar",
    "binary",  "varbinary", "tinytext", "text",      "mediumtext", "longtext", "tinyblob", "blob",
    "mediumblob", "longblob"};

// The list's spelling of a type named in any letter case, else the name.
std::string Listed(const std::string& type) {
  // An unlisted type passes through unchanged, not refused here: a table may already hold such a
  // column, and an alter that leaves it alone must still work. Definition does the refusing.
  auto listed = std::find_if(Types.begin(), Types.end(), [&](const std::string& t) { return EqualsIgnoringCase(t, type); });
  return listed == Types.end() ? type : *listed;
}

// The comparison is exact, so the type must have been through Listed first.
bool TakesLength(const std::string& type) {
  return type == "char" || type == "varchar" || type == "binary" || type == "varbinary";
}
bool TakesPrecision(const std::string& type) { return type == "decimal"; }

// The key columns of the table, in key order.
constexpr const char* KeyColumns =
    "SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE INDEX_NAME = 'PRIMARY' AND "
    "CAST(TABLE_NAME AS BINARY) = CAST(? AS BINARY) AND CAST(TABLE_SCHEMA AS BINARY) = CAST(? AS BINARY) "
    "ORDER BY SEQ_IN_INDEX";

// Absent or empty text means 0, which Definition takes as "no size given". The whole text must
// parse: "50" gives 50, while "5x" stops before the x and is refused, as are negative numbers and
// ones too large for an int.
int Size(const std::optional<std::string>& text, const std::string& column) {
  if (!text || text->empty()) return 0;
  int n = 0;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), n);
  if (error != std::errc() || end != text->data() + text->size() || n < 0)
    throw Platform::ArgumentError("The size " + *text + " of the column " + column + " is not a whole number");
  return n;
}

// One column from a row read cell by cell (absent cells are none).
template <class CellText>
DesignedColumn ColumnOf(const CellText& cell) {
  DesignedColumn column;
  // The name is read first because the size errors below quote it.
  column.Name = cell(Shared::ColumnName).value_or("");
  if (column.Name.empty()) throw Platform::ArgumentError("A column has no name");
  column.Type = Listed(cell(Shared::DataType).value_or(""));
  column.Length = Size(cell(Col::Length), column.Name);
  column.Precision = Size(cell(Col::Precision), column.Name);
  column.Scale = Size(cell(Col::Scale), column.Name);
  // An absent cell compares as the empty text.
  auto is = [&](std::string_view name, std::string_view on) { return EqualsIgnoringCase(cell(name).value_or(""), on); };
  column.Nullable = is(Col::Nullable, Flag::NullTrue) || is(Col::Nullable, Flag::CommonTrue);
  column.Identity = is(Col::Identity, Flag::IdentityTrue);
  column.Key = is(Col::PrimaryKey, Flag::CommonTrue);
  // An empty default counts as no default, so the two compare equal in SameDesign and no DEFAULT
  // clause is written.
  if (auto fallback = cell(Col::Default); fallback && !fallback->empty()) column.Default = fallback;
  return column;
}

// A column as written; only a type of the list is.
std::string Definition(const DesignedColumn& column) {
  // This check also guards the SQL text, since the type is written without quotes. It runs for
  // columns that are created, added or modified, not for ones an alter leaves untouched.
  if (std::find(Types.begin(), Types.end(), Listed(column.Type)) == Types.end())
    throw Platform::ArgumentError("The data type '" + column.Type + "' of the column " + column.Name + " is not offered");
  const std::string type = Listed(column.Type);
  std::string text = MySqlTableDesigner::Quoted(column.Name) + " " + type;
  // A length of 0 writes the bare type name; varchar with 50 gives varchar(50), while int with 11
  // stays int.
  if (TakesLength(type) && column.Length > 0) text += "(" + std::to_string(column.Length) + ")";
  // Precision 10 and scale 2 give decimal(10,2). Without a precision the scale is not written
  // either.
  if (TakesPrecision(type) && column.Precision > 0)
    text += "(" + std::to_string(column.Precision) + "," + std::to_string(column.Scale) + ")";
  text += column.Nullable ? " NULL" : " NOT NULL";
  // Appended as it stands, so a text literal has to bring its own quotes.
  if (column.Default) text += " DEFAULT " + *column.Default;
  if (column.Identity) text += " AUTO_INCREMENT";
  return text;
}

// Only what the designer writes counts: sizes where the type takes them.
bool SameDesign(const DesignedColumn& a, const DesignedColumn& b) {
  // Name and Key are left out on purpose: the caller has already paired the columns by name, and
  // key changes become clauses of their own. A length on a type that takes none counts as 0, so it
  // cannot cause a needless MODIFY.
  auto length = [](const DesignedColumn& c) { return TakesLength(c.Type) ? c.Length : 0; };
  auto precision = [](const DesignedColumn& c) { return TakesPrecision(c.Type) ? std::pair(c.Precision, c.Scale) : std::pair(0, 0); };
  return EqualsIgnoringCase(a.Type, b.Type) && length(a) == length(b) && precision(a) == precision(b) && a.Nullable == b.Nullable &&
         a.Identity == b.Identity && a.Default == b.Default;
}

// The pointer leads into the given vector and holds only while that vector is unchanged; null
// means no such column.
const DesignedColumn* Named(const std::vector<DesignedColumn>& columns, const std::string& name) {
  for (const auto& column : columns)
    if (EqualsIgnoringCase(column.Name, name)) return &column;
  return nullptr;
}

// The key follows the order of the columns, as DesignedColumn carries just a flag and no position
// within the key.
std::vector<std::string> KeyOf(const std::vector<DesignedColumn>& columns) {
  std::vector<std::string> key;
  for (const auto& column : columns)
    if (column.Key) key.push_back(column.Name);
  return key;
}

bool SameNames(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // Order and count both matter: (a, b) differs from (b, a) and from (a).
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const std::string& x, const std::string& y) { return EqualsIgnoringCase(x, y); });
}

// Callers check that the key is not empty, since empty parentheses would be invalid SQL.
std::string KeyList(const std::vector<std::string>& key) {
  std::string text;
  for (const auto& name : key) text += (text.empty() ? "" : ", ") + MySqlTableDesigner::Quoted(name);
  return "PRIMARY KEY (" + text + ")";
}

// The two names are quoted separately, so a dot inside one stays part of that name.
std::string TableOf(const std::string& table, const std::string& database) {
  return MySqlTableDesigner::Quoted(database) + "." + MySqlTableDesigner::Quoted(table);
}

}  // namespace

std::string MySqlTableDesigner::Quoted(const std::string& name) {
  std::string quoted = "`";
  for (char c : name) {
    // Without the doubling a backtick would end the identifier early; the name a`b becomes `a``b`.
    if (c == '`') quoted += '`';
    quoted += c;
  }
  return quoted + "`";
}

const std::vector<std::string>& MySqlTableDesigner::DataTypes() { return Types; }

std::vector<DesignedColumn> MySqlTableDesigner::Columns(const QuarnLib::ResultTable& table) {
  std::vector<DesignedColumn> columns;
  for (const auto& row : table.Rows)
    columns.push_back(ColumnOf([&](std::string_view name) -> std::optional<std::string> {
      const Platform::Value* value = table.GetValue(row, std::string(name));
      // A missing column and a null cell both count as absent. Values that are not strings are
      // turned into text, so a size may arrive as a number or as text.
      if (!value || value->is_null()) return std::nullopt;
      return value->is_string() ? value->get<std::string>() : value->dump();
    }));
  return columns;
}

std::string MySqlTableDesigner::CreateStatement(const std::string& table, const std::string& database,
                                                const std::vector<DesignedColumn>& columns) {
  std::string body;
  for (const auto& column : columns) body += (body.empty() ? "" : ", ") + Definition(column);
  // The key is a clause of its own after the columns, which lets it span several of them.
  if (auto key = KeyOf(columns); !key.empty()) body += ", " + KeyList(key);
  return "CREATE TABLE " + TableOf(table, database) + " (" + body + ")";
}

// Example: with b going from varchar(20) to varchar(50) and a new nullable date c, the changes are
// MODIFY COLUMN `b` varchar(50) NOT NULL, ADD COLUMN `c` date NULL. Columns pair by name alone, so
// a renamed one becomes a DROP and an ADD, and a different column order by itself changes nothing.
std::string MySqlTableDesigner::AlterStatement(const std::string& table, const std::string& database,
                                               const std::vector<DesignedColumn>& current,
                                               const std::vector<std::string>& currentKey,
                                               const std::vector<DesignedColumn>& wanted) {
  std::vector<std::string> changes;
  const auto key = KeyOf(wanted);
  const bool keyChanged = !SameNames(key, currentKey);
  // The old key goes first and the new one is added last, after the columns it may name. Keeping
  // both in one statement matters for an AUTO_INCREMENT column, which MySQL requires to be part of
  // a key.
  if (keyChanged && !currentKey.empty()) changes.push_back("DROP PRIMARY KEY");
  for (const auto& column : current)
    if (!Named(wanted, column.Name)) changes.push_back("DROP COLUMN " + Quoted(column.Name));
  for (const auto& column : wanted) {
    const DesignedColumn* now = Named(current, column.Name);
    if (!now)
      changes.push_back("ADD COLUMN " + Definition(column));
    else if (!SameDesign(*now, column))
      changes.push_back("MODIFY COLUMN " + Definition(column));
  }
  if (keyChanged && !key.empty()) changes.push_back("ADD " + KeyList(key));
  // An empty text tells Alter that there is nothing to run.
  if (changes.empty()) return {};
  std::string text = "ALTER TABLE " + TableOf(table, database);
  for (std::size_t i = 0; i < changes.size(); ++i) text += (i ? ", " : " ") + changes[i];
  return text;
}

std::string MySqlTableDesigner::Create(MySqlSession& session, const std::string& table, const std::string& database,
                                       const QuarnLib::ResultTable& columns) {
  const std::string statement = CreateStatement(table, database, Columns(columns));
  session.Query("Create", statement, {});
  return statement;
}

std::string MySqlTableDesigner::Alter(MySqlSession& session, const std::string& table, const std::string& database,
                                      const QuarnLib::ResultTable& columns) {
  // Read before any query, so bad designer input fails without a round trip.
  const auto wanted = Columns(columns);
  auto rows = session.Query("Columns", std::string(MySqlNodeQueries::TableColumns()), {table, database});
  // No column rows is taken to mean that the table does not exist.
  if (rows->RowCount() == 0) throw Platform::InvalidOperation("No table " + table + " in database " + database);
  std::vector<DesignedColumn> current;
  for (std::size_t r = 0; r < rows->RowCount(); ++r)
    current.push_back(ColumnOf([&](std::string_view name) -> std::optional<std::string> {
      const int index = rows->Columns().IndexOf(name);
      // A column the catalog query does not return reads as absent, just like a NULL cell.
      if (index < 0) return std::nullopt;
      const Platform::CellValue cell = rows->Cell(r, static_cast<std::size_t>(index));
      if (std::holds_alternative<std::monostate>(cell)) return std::nullopt;
      return Platform::TextForm(cell);
    }));
  std::vector<std::string> currentKey;
  // Asked separately because the order within the key comes from SEQ_IN_INDEX. AlterStatement
  // compares against this list, not against the Key flags of the current columns.
  auto keys = session.Query("Key", KeyColumns, {table, database});
  for (std::size_t r = 0; r < keys->RowCount(); ++r) currentKey.push_back(Platform::TextForm(keys->Cell(r, 0)));
  const std::string statement = AlterStatement(table, database, current, currentKey, wanted);
  if (!statement.empty()) session.Query("Alter", statement, {});
  return statement;
}

}  // namespace QuarnTest

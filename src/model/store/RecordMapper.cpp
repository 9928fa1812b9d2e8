/*
 * Builds SQL from record descriptors and moves values between records and SQLite rows. Columns
 * picks the stored members, Id first, and the other functions index by that order. On the way in,
 * ToCell turns a member's value into a cell that is bound as a parameter; on the way out, FromCell
 * undoes this before the member's setter runs. Writes run inside a SqliteTransaction, which joins
 * one already open on the connection. EnsureTables has to run before rows of a type are read or
 * written, as the other methods expect the table to exist.
 */
#include "model/store/RecordMapper.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "model/store/SqliteConnection.h"
#include "model/store/StorageError.h"
#include "platform/Errors.h"

namespace QuarnLib {

using Platform::MemberInfo;
using Platform::MemberKind;
using Platform::Record;
using Platform::RecordDescriptor;
using Platform::Value;

namespace {

constexpr const char* IdName = "Id";

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool IsId(const MemberInfo& member) { return member.Name == IdName; }

// The stored members of a descriptor, Id first.
std::vector<const MemberInfo*> Columns(const RecordDescriptor& descriptor) {
  const MemberInfo* id = descriptor.Find(IdName);
  // Id must be an integer because the table declares it INTEGER PRIMARY KEY and Insert writes the
  // generated 64-bit row id back into it.
  if (!id || !id->Serialized || (id->Kind != MemberKind::Int32 && id->Kind != MemberKind::Int64))
    throw Platform::ArgumentError(descriptor.TypeName() + " has no integer Id member to use as its key");
  // Callers rely on Id being at index 0: Insert and Update erase the first entry, and EnsureTables
  // starts its loops at 1. The pointers refer to the descriptor's own members, so the list must
  // not outlive it.
  std::vector<const MemberInfo*> columns{id};
  for (const auto& member : descriptor.Members())
    if (member.Serialized && !IsId(member)) columns.push_back(&member);
  return columns;
}

// Text, DateTime and Bytes fall to TEXT, and so do the kinds that StoredAsJson names, since their
// cells hold JSON text.
const char* ColumnType(MemberKind kind) {
  switch (kind) {
    case MemberKind::Int32:
    case MemberKind::Int64:
    case MemberKind::Bool: return "INTEGER";
    case MemberKind::Double: return "REAL";
    default: return "TEXT";
  }
}

// Shared by ToCell and the filter binding in Select, so that a condition is compared with the same
// JSON text that was stored.
bool StoredAsJson(MemberKind kind) {
  return kind == MemberKind::Value || kind == MemberKind::List || kind == MemberKind::Record;
}

// The member's value as it goes into its column.
Value ToCell(const MemberInfo& member, const Record& record) {
  Value value = member.Get(record);
  // A string inside a Value member is stored with its JSON quotes, so abc becomes "abc" and parses
  // back as a string. Null stays a NULL cell instead of the text null, which lets an IS NULL
  // condition find it.
  if (StoredAsJson(member.Kind) && !value.is_null()) return Value(value.dump());
  return value;
}

// A cell read back into the member's value; a NULL stays null, which the
// setters turn into 0, false or absent.
Value FromCell(const MemberInfo& member, const Value& cell) {
  if (cell.is_null()) return cell;
  switch (member.Kind) {
    case MemberKind::Bool:
      // Bool is stored as 0 or 1, but any other non-zero number also reads as true.
      if (cell.is_number()) return Value(cell.get<double>() != 0);
      return cell;
    case MemberKind::Text:
    case MemberKind::DateTime:
    case MemberKind::Bytes:
      // EnsureTables leaves the type of an existing column alone, so a text member can meet a
      // numeric cell; the integer 42 becomes the text 42.
      if (cell.is_number_integer()) return Value(std::to_string(cell.get<std::int64_t>()));
      if (cell.is_number_float()) return Value(cell.dump());
      return cell;
    case MemberKind::Value:
    case MemberKind::List:
    case MemberKind::Record:
      // A cell that is not text, such as a number, already is a plain JSON value and needs no
      // parsing.
      if (!cell.is_string()) return cell;
      try {
        return Value::parse(cell.get<std::string>());
      } catch (const std::exception&) {
        Platform::ThrowNested(Platform::FormatError("the stored " + member.Name + " is not valid JSON"));
      }
    default:
      return cell;
  }
}

std::string ColumnList(const std::vector<const MemberInfo*>& columns) {
  std::string list;
  for (const auto* column : columns) list += (list.empty() ? "" : ", ") + QuoteIdentifier(column->Name);
  return list;
}

// Resolves a filter's member name through the descriptor, so an unknown or unserialised name is
// refused before it can reach the SQL.
const MemberInfo& FilterMember(const RecordDescriptor& descriptor, const std::string& name) {
  const MemberInfo* member = descriptor.Find(name);
  if (!member || !member->Serialized)
    throw Platform::MemberNotFound(descriptor.TypeName() + " has no stored member " + name);
  return *member;
}

// Does not check that Id exists; callers run Columns first, which throws when it is missing.
Value IdOf(const Record& record) { return record.Descriptor().Find(IdName)->Get(record); }

// Table name (lower case) -> its column names (lower case).
std::map<std::string, std::set<std::string>> ReadSchema(SqliteConnection& connection) {
  std::map<std::string, std::set<std::string>> schema;
  // The join gives one row per table column: a table Host with Id and Name ends up as host -> {id,
  // name}. SQLite ignores ASCII case in these names, hence the lower-case keys.
  auto statement = connection.Prepare(
      "SELECT m.name, p.name FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
      "WHERE m.type = 'table'");
  while (statement.Step())
    schema[Lower(statement.Column(0).get<std::string>())].insert(Lower(statement.Column(1).get<std::string>()));
  return schema;
}

}  // namespace

void RecordMapper::EnsureTables(SqliteConnection& connection, const std::vector<const RecordDescriptor*>& descriptors) {
  // This snapshot is not updated while changes are collected, so each type should be listed once;
  // a second entry for a new table would queue the same CREATE TABLE again and fail.
  auto schema = ReadSchema(connection);
  std::vector<std::string> changes;
  for (const auto* descriptor : descriptors) {
    const auto columns = Columns(*descriptor);
    const std::string table = QuoteIdentifier(descriptor->TypeName());
    auto existing = schema.find(Lower(descriptor->TypeName()));
    if (existing == schema.end()) {
      // A type Host with a text member Name gives CREATE TABLE "Host" ("Id" INTEGER PRIMARY KEY
      // AUTOINCREMENT, "Name" TEXT).
      std::string sql = "CREATE TABLE " + table + " (" + QuoteIdentifier(IdName) + " INTEGER PRIMARY KEY AUTOINCREMENT";
      for (size_t i = 1; i < columns.size(); ++i)
        sql += ", " + QuoteIdentifier(columns[i]->Name) + " " + ColumnType(columns[i]->Kind);
      changes.push_back(sql + ")");
      continue;
    }
    // Id is not looked for here, as ALTER TABLE cannot add a primary key column. Columns that no
    // longer have a member are left in place.
    for (size_t i = 1; i < columns.size(); ++i)
      if (!existing->second.count(Lower(columns[i]->Name)))
        changes.push_back("ALTER TABLE " + table + " ADD COLUMN " + QuoteIdentifier(columns[i]->Name) + " " +
                          ColumnType(columns[i]->Kind));
  }
  if (changes.empty()) return;
  // All changes share one transaction, so a failure part way leaves the schema as it was.
  SqliteTransaction transaction(connection);
  for (const auto& sql : changes) connection.Execute(sql);
  transaction.Commit();
}

void RecordMapper::Insert(SqliteConnection& connection, Record& record) {
  const auto& descriptor = record.Descriptor();
  auto columns = Columns(descriptor);
  // Id is left out so that SQLite assigns it; a value already in the record's Id is ignored.
  columns.erase(columns.begin());
  std::string sql = "INSERT INTO " + QuoteIdentifier(descriptor.TypeName());
  if (columns.empty()) {
    // A type with no member besides Id needs this form, because SQL does not accept an empty
    // column list.
    sql += " DEFAULT VALUES";
  } else {
    sql += " (" + ColumnList(columns) + ") VALUES (";
    for (size_t i = 0; i < columns.size(); ++i) sql += i ? ", ?" : "?";
    sql += ")";
  }
  SqliteTransaction transaction(connection);
  // Declared after the transaction and therefore destroyed before it, so on an exception the
  // statement is finalised before the rollback runs.
  auto statement = connection.Prepare(sql);
  for (size_t i = 0; i < columns.size(); ++i) statement.Bind(static_cast<int>(i + 1), ToCell(*columns[i], record));
  statement.Run();
  // Read before any other insert on this connection can replace it.
  const std::int64_t id = connection.LastInsertRowId();
  transaction.Commit();
  // Set only after Commit, so a failed insert leaves the record's Id unchanged.
  descriptor.Find(IdName)->Set(record, Value(id));
}

bool RecordMapper::Update(SqliteConnection& connection, const Record& record) {
  const auto& descriptor = record.Descriptor();
  auto columns = Columns(descriptor);
  columns.erase(columns.begin());
  // With nothing to set there is no valid UPDATE, so a one-row lookup tells whether the Id exists.
  if (columns.empty()) return !Select(connection, descriptor, {{IdName, IdOf(record)}}, 1).empty();
  std::string sql = "UPDATE " + QuoteIdentifier(descriptor.TypeName()) + " SET ";
  for (size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + QuoteIdentifier(columns[i]->Name) + " = ?";
  sql += " WHERE " + QuoteIdentifier(IdName) + " = ?";
  SqliteTransaction transaction(connection);
  auto statement = connection.Prepare(sql);
  int index = 1;
  for (const auto* column : columns) statement.Bind(index++, ToCell(*column, record));
  // After the loop, index is one past the columns: with two of them they take parameters 1 and 2,
  // and the Id in WHERE takes 3.
  statement.Bind(index, IdOf(record));
  statement.Run();
  // SQLite counts the rows that matched, even when the new values equal the old ones, so this
  // tells whether the row exists.
  const bool found = connection.Changes() > 0;
  transaction.Commit();
  return found;
}

void RecordMapper::Delete(SqliteConnection& connection, const Record& record) {
  const auto& descriptor = record.Descriptor();
  // Called only for its check that an integer Id exists, which IdOf depends on.
  Columns(descriptor);
  SqliteTransaction transaction(connection);
  auto statement = connection.Prepare("DELETE FROM " + QuoteIdentifier(descriptor.TypeName()) + " WHERE " +
                                      QuoteIdentifier(IdName) + " = ?");
  statement.Bind(1, IdOf(record));
  statement.Run();
  transaction.Commit();
}

std::vector<std::shared_ptr<Record>> RecordMapper::Select(SqliteConnection& connection,
                                                          const RecordDescriptor& descriptor,
                                                          const RecordFilter& filter, int limit,
                                                          std::vector<std::string>* unreadable) {
  const auto columns = Columns(descriptor);
  std::string sql = "SELECT " + ColumnList(columns) + " FROM " + QuoteIdentifier(descriptor.TypeName());
  // A null value matches NULL cells (IS NULL); "= NULL" would match nothing.
  for (size_t i = 0; i < filter.size(); ++i)
    sql += (i ? " AND " : " WHERE ") + QuoteIdentifier(FilterMember(descriptor, filter[i].Member).Name) +
           (filter[i].Value.is_null() ? " IS NULL" : " = ?");
  sql += " ORDER BY " + QuoteIdentifier(IdName);
  // A negative limit means no limit, while 0 returns no rows. With the ordering by Id, a limit
  // keeps the lowest Ids.
  if (limit >= 0) sql += " LIMIT " + std::to_string(limit);

  auto statement = connection.Prepare(sql);
  int index = 1;
  for (const auto& condition : filter) {
    // IS NULL has no placeholder, so index must not advance here; otherwise the later values would
    // land on the wrong parameters.
    if (condition.Value.is_null()) continue;
    const auto& member = FilterMember(descriptor, condition.Member);
    statement.Bind(index++, StoredAsJson(member.Kind) ? Value(condition.Value.dump()) : condition.Value);
  }
  std::vector<std::shared_ptr<Record>> rows;
  while (statement.Step()) {
    auto record = descriptor.Create();
    try {
      for (size_t i = 0; i < columns.size(); ++i) {
        const auto& member = *columns[i];
        try {
          // Cell i belongs to columns[i] because ColumnList wrote the SELECT list in the same
          // order.
          member.Set(*record, FromCell(member, statement.Column(static_cast<int>(i))));
        } catch (const Platform::Error&) {
          // Adds the type and member name around the original error, and gives the outer handler
          // the one type it catches.
          Platform::ThrowNested(StorageError("cannot read " + descriptor.TypeName() + "." + member.Name));
        }
      }
    } catch (const StorageError& failure) {
      if (!unreadable) throw;
      std::string why;
      for (const auto& message : Platform::ExceptionMessages(failure)) why += (why.empty() ? "" : ": ") + message;
      unreadable->push_back(std::move(why));
      // Drops the partly filled record and goes on with the next row.
      continue;
    }
    rows.push_back(std::move(record));
  }
  return rows;
}

}  // namespace QuarnLib

// Maps described records to SQLite tables: the table is named after the
// record type, with one column per serialised member and "Id" as
// INTEGER PRIMARY KEY AUTOINCREMENT. Every value goes in as a bound
// parameter; only identifiers from the descriptors are written into SQL.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Record.h"

namespace QuarnLib {

class SqliteConnection;

// One condition of a query: the member equals the value (texts compare
// exactly, as SQLite compares them by default).
struct MemberEquals {
  std::string Member;
  Platform::Value Value;
};
// All conditions must hold.
using RecordFilter = std::vector<MemberEquals>;

class RecordMapper {
 public:
  // Creates the missing tables and adds the columns an existing table lacks;
  // rows already stored keep their values (new columns read as 0, false or
  // absent). Reads the schema once and writes only when something is missing.
  static void EnsureTables(SqliteConnection& connection,
                           const std::vector<const Platform::RecordDescriptor*>& descriptors);

  // Inserts the record and sets its new Id.
  static void Insert(SqliteConnection& connection, Platform::Record& record);
  // Updates the row with the record's Id; no row with that Id changes
  // nothing. False when there was no such row.
  static bool Update(SqliteConnection& connection, const Platform::Record& record);
  // Deletes the row with the record's Id; no row with that Id changes nothing.
  static void Delete(SqliteConnection& connection, const Platform::Record& record);

  // The rows that match every condition, in Id order. A NULL cell leaves
  // its member at the default (0, false, absent); a member name that the
  // record lacks is MemberNotFound. A row whose cells cannot be read (text
  // in a number column, broken JSON) is a StorageError, unless `unreadable`
  // is given: the row is then left out and why is added there, one text per
  // row.
  static std::vector<std::shared_ptr<Platform::Record>> Select(SqliteConnection& connection,
                                                               const Platform::RecordDescriptor& descriptor,
                                                               const RecordFilter& filter = {}, int limit = -1,
                                                               std::vector<std::string>* unreadable = nullptr);

  template <class R>
  static std::vector<std::shared_ptr<R>> Select(SqliteConnection& connection, const RecordFilter& filter = {},
                                                std::vector<std::string>* unreadable = nullptr) {
    std::vector<std::shared_ptr<R>> rows;
    for (auto& row : Select(connection, DescriptorOf<R>(), filter, -1, unreadable))
      rows.push_back(std::static_pointer_cast<R>(row));
    return rows;
  }
  // The first matching row in Id order, or null.
  template <class R>
  static std::shared_ptr<R> First(SqliteConnection& connection, const RecordFilter& filter = {}) {
    auto rows = Select(connection, DescriptorOf<R>(), filter, 1);
    return rows.empty() ? nullptr : std::static_pointer_cast<R>(rows.front());
  }

  template <class R>
  static const Platform::RecordDescriptor& DescriptorOf() {
    static const Platform::RecordDescriptor& descriptor = R().Descriptor();
    return descriptor;
  }
};

}  // namespace QuarnLib

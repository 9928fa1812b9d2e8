// A column of an in-memory table: a name, a data type and a caption (which
// reads as the name until set). The column keeps its own cells; it belongs to
// at most one table. Derive from it to carry more per-column settings.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/data/DataType.h"

namespace Platform {

class DataTable;
namespace Detail {
struct ColumnStorage;
}

class DataColumn {
 public:
  // Name "" and type String.
  DataColumn();
  explicit DataColumn(std::string name);
  DataColumn(std::string name, DataType type);
  virtual ~DataColumn();
  DataColumn(const DataColumn&) = delete;
  DataColumn& operator=(const DataColumn&) = delete;

  const std::string& Name() const { return name_; }
  // ArgumentError when the owning table already has another column of that name.
  void SetName(std::string name);
  DataType Type() const { return type_; }
  const std::string& Caption() const { return caption_ ? *caption_ : name_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

  // The owning table, or null.
  DataTable* Table() const { return table_; }
  // Position in the owning table, or -1.
  int Ordinal() const;

  // The cells, for the table facility itself (ColumnStorage.h).
  const Detail::ColumnStorage& Storage() const { return *storage_; }
  Detail::ColumnStorage& Storage() { return *storage_; }

 private:
  friend class DataColumnCollection;
  friend class DataTable;

  std::string name_;
  DataType type_;
  std::optional<std::string> caption_;
  DataTable* table_ = nullptr;
  std::unique_ptr<Detail::ColumnStorage> storage_;
};

}  // namespace Platform

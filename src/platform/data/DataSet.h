// A named, ordered set of in-memory tables with unique names. A table belongs
// to at most one set and can reach it while the set lives; keep data sets in
// a std::shared_ptr (a table reaches its set through a weak reference).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"

namespace Platform {

class DataTable;

class DataSet : public Object {
 public:
  explicit DataSet(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<std::shared_ptr<DataTable>>& Tables() const { return tables_; }
  // ArgumentError when the table belongs to a set already or its name is
  // taken in this one.
  void Add(std::shared_ptr<DataTable> table);
  // Exact name match, or null.
  DataTable* Find(std::string_view name) const;

 private:
  std::string name_;
  std::vector<std::shared_ptr<DataTable>> tables_;
};

}  // namespace Platform

/*
 * Keeps a set's tables unique by name with a linear scan and gives each added table a weak link
 * back, through which DataTable::SetName checks later renames.
 */
#include "platform/data/DataSet.h"

#include "platform/Errors.h"
#include "platform/data/DataTable.h"

namespace Platform {

void DataSet::Add(std::shared_ptr<DataTable> table) {
  // The checks all run before the first change, so a refused table keeps its state.
  if (!table) throw ArgumentError("no table to add");
  if (!table->set_.expired()) {
    throw ArgumentError("table '" + table->Name() + "' already belongs to a data set");
  }
  if (Find(table->Name()) != nullptr) {
    throw ArgumentError("data set '" + name_ + "' already has a table named '" + table->Name() + "'");
  }
  table->set_ = std::static_pointer_cast<DataSet>(weak_from_this().lock());
  tables_.push_back(std::move(table));
}

DataTable* DataSet::Find(std::string_view name) const {
  for (const auto& table : tables_) {
    if (table->Name() == name) return table.get();
  }
  return nullptr;
}

}  // namespace Platform

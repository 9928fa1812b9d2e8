/*
 * Creates a column together with the cell storage for its type, and guards its name against
 * duplicates in the owning table.
 */
#include "platform/data/DataColumn.h"

#include "platform/Errors.h"
#include "platform/data/ColumnStorage.h"
#include "platform/data/DataTable.h"

namespace Platform {

DataColumn::DataColumn() : DataColumn(std::string()) {}

DataColumn::DataColumn(std::string name) : DataColumn(std::move(name), DataType::String()) {}

DataColumn::DataColumn(std::string name, DataType type)
    : name_(std::move(name)), type_(type), storage_(std::make_unique<Detail::ColumnStorage>(type)) {}

// Defined here because deleting the storage needs the full ColumnStorage type, which the header
// only declares.
DataColumn::~DataColumn() = default;

void DataColumn::SetName(std::string name) {
  // Setting the current name again is let through; otherwise the column would find itself and be
  // refused.
  if (table_ != nullptr && name != name_ && table_->Columns().Find(name) != nullptr) {
    throw ArgumentError("table '" + table_->Name() + "' already has a column named '" + name + "'");
  }
  name_ = std::move(name);
}

int DataColumn::Ordinal() const { return table_ ? table_->Columns().IndexOf(*this) : -1; }

}  // namespace Platform

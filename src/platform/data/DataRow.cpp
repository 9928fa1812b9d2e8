/*
 * Reads and writes cells by passing the row's position to the storage of the chosen column, so the
 * handle holds no cell data of its own.
 */
#include "platform/data/DataRow.h"

#include "platform/data/ColumnStorage.h"
#include "platform/data/DataTable.h"

namespace Platform {

CellValue DataRow::operator[](std::size_t column) const { return table_->Columns()[column].Storage().Get(index_); }

CellValue DataRow::operator[](std::string_view column) const {
  return table_->Columns().Get(column).Storage().Get(index_);
}

bool DataRow::IsNull(std::size_t column) const { return table_->Columns()[column].Storage().IsNull(index_); }

void DataRow::Set(std::size_t column, const CellValue& value) const {
  auto& target = table_->Columns()[column];
  target.Storage().Set(index_, value, target.Name());
  // Reached only when Set has not thrown, so a refused value does not mark the row as modified.
  table_->MarkModified(index_);
}

void DataRow::Set(std::string_view column, const CellValue& value) const {
  // An unknown name throws here, before anything is written.
  auto& target = table_->Columns().Get(column);
  target.Storage().Set(index_, value, target.Name());
  table_->MarkModified(index_);
}

DataRowState DataRow::State() const { return table_->RowState(index_); }

}  // namespace Platform

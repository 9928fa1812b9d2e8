// The ordered rows a table's Select returned: row indexes shared with the
// table's selection cache, so handing a selection around copies nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data/DataRow.h"

namespace Platform {

class RowSelection {
 public:
  RowSelection(DataTable& table, std::shared_ptr<const std::vector<uint32_t>> rows)
      : table_(&table), rows_(std::move(rows)) {}

  std::size_t Count() const { return rows_->size(); }
  bool Empty() const { return rows_->empty(); }
  DataRow operator[](std::size_t i) const { return DataRow(*table_, (*rows_)[i]); }
  // The table positions of the selected rows, in selection order.
  const std::vector<uint32_t>& RowIndexes() const { return *rows_; }
  DataTable& Table() const { return *table_; }

 private:
  DataTable* table_;
  std::shared_ptr<const std::vector<uint32_t>> rows_;
};

}  // namespace Platform

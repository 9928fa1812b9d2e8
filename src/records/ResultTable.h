// One page of one table of a query result, as the app reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/ResultColumn.h"
#include "records/ResultRow.h"

namespace QuarnLib {

class ResultTable : public Platform::Record {
 public:
  // The table's name in the bridge operation's result; TablePage::Name matches it.
  std::optional<std::string> Name;
  // The rows of this page, in order.
  std::vector<ResultRow> Rows;
  // The page number the page was cut for.
  int32_t PageNumber = 0;
  // The number of pages of the whole result at the requested page size.
  int32_t PageCount = 0;
  // In Index order.
  std::vector<ResultColumn> Columns;

  // The row's value under that column name (through the row's map built from
  // this table's Columns), or null when there is no such name.
  const Platform::Value* GetValue(const ResultRow& row, const std::string& name) const;
  // Name of the first column whose Caption equals `caption` exactly, or absent.
  std::optional<std::string> FindColumnName(const std::string& caption) const;
  // The first column whose Caption equals `caption` exactly, or null. Holders
  // keep a copy, not this pointer: a reload replaces the table.
  const ResultColumn* FindColumn(const std::string& caption) const;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib

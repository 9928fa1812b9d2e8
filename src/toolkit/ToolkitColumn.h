// A table column that also carries how its source describes it and its own
// minimum display width, and whether it holds dates alone or bits; paging copies
// them and the wire table reports them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/data/DataColumn.h"

namespace QuarnLib::Toolkit {

// The source type of columns that do not name one: the grid shows them.
extern const char* const DefaultSourceType;

class ToolkitColumn : public Platform::DataColumn {
 public:
  ToolkitColumn();
  ToolkitColumn(std::string name, std::string sourceType);
  ToolkitColumn(std::string name, Platform::DataType type, std::string sourceType);
  ToolkitColumn(std::string name, int32_t width);
  ToolkitColumn(std::string name, int32_t width, std::string sourceType);
  ToolkitColumn(std::string name, Platform::DataType type, int32_t width);
  ToolkitColumn(std::string name, Platform::DataType type, int32_t width, std::string sourceType);

  // How the column's source describes it; handed on to ResultColumn::SourceType.
  std::string SourceType;
  // Minimum display width, used only for a table without rows.
  int32_t Width = 0;
  // A date-time column whose source type holds the date alone (SQL DATE):
  // the wire table reports it as a Date column.
  bool DateOnly = false;
  // A text column holding bit strings of its source's bits ("000101", MySQL
  // BIT(n)): the wire table reports it as a Bits column.
  bool Bits = false;
};

}  // namespace QuarnLib::Toolkit

// One saved chart over a table's result rows. The member names are also the
// row keys of the chart form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Record.h"

namespace QuarnLib {

class ChartDefinition : public Platform::Record {
 public:
  // Primary key.
  int32_t Id = 0;
  // DatabaseKind of the table's connection; with TableName it names the table.
  int32_t Key = 0;
  // Chart name; unique within (Key, TableName), ignoring case.
  std::optional<std::string> Name;
  // Chart type name; the chart screen maps it to a series kind.
  std::optional<std::string> ChartType;
  // One of four option texts.
  std::optional<std::string> ChartOption;
  // Name of the table the chart belongs to.
  std::optional<std::string> TableName;
  // Result column whose values group the rows (the category axis).
  std::optional<std::string> XColumn;
  // One of three grouping texts, used when the X column holds dates.
  std::optional<std::string> DateGrouping;
  // First value column (required), second and third (optional).
  std::optional<std::string> YColumn1;
  std::optional<std::string> YColumn2;
  std::optional<std::string> YColumn3;
  // Aggregate applied per group to the value columns.
  std::optional<std::string> Aggregate;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib

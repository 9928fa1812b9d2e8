/*
 * Supplies the one descriptor through which the record layer sees a chart definition: two whole
 * numbers, Id and Key, and ten optional texts.
 */
#include "model/store/ChartDefinition.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& ChartDefinition::Describe() {
  // The static is initialised on the first call only, and later calls return the same object. Each
  // line ties a quoted name to its member pointer by hand, so a swapped pair of the same kind,
  // such as YColumn1 and YColumn2, would still compile.
  static const auto d = Platform::RecordBuilder<ChartDefinition>("ChartDefinition")
                            .Int32("Id", &ChartDefinition::Id)
                            .Int32("Key", &ChartDefinition::Key)
                            .OptionalText("Name", &ChartDefinition::Name)
                            .OptionalText("ChartType", &ChartDefinition::ChartType)
                            .OptionalText("ChartOption", &ChartDefinition::ChartOption)
                            .OptionalText("TableName", &ChartDefinition::TableName)
                            .OptionalText("XColumn", &ChartDefinition::XColumn)
                            .OptionalText("DateGrouping", &ChartDefinition::DateGrouping)
                            .OptionalText("YColumn1", &ChartDefinition::YColumn1)
                            .OptionalText("YColumn2", &ChartDefinition::YColumn2)
                            .OptionalText("YColumn3", &ChartDefinition::YColumn3)
                            .OptionalText("Aggregate", &ChartDefinition::Aggregate)
                            .Build();
  return d;
}

}  // namespace QuarnLib

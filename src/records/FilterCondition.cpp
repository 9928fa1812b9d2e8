/*
 * Describes one row filter's members by name in a descriptor that is built on first use and then
 * shared.
 */
#include "records/FilterCondition.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& FilterCondition::Describe() {
  // AppOnly must directly follow Column, the member it marks: the column copy serves the app
  // alone, while the texts before it make up the filter that is written.
  static const auto d = Platform::RecordBuilder<FilterCondition>("FilterCondition")
                            .OptionalText("Joiner", &FilterCondition::Joiner)
                            .OptionalText("ColumnName", &FilterCondition::ColumnName)
                            .OptionalText("Text", &FilterCondition::Text)
                            .OptionalText("Operator", &FilterCondition::Operator)
                            .OptionalText("Tag", &FilterCondition::Tag)
                            .OptionalText("Value", &FilterCondition::Value)
                            .SharedRecord("Column", &FilterCondition::Column)
                            .AppOnly()
                            .Build();
  return d;
}

}  // namespace QuarnLib

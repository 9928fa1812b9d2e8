/*
 * Describes a column being edited so that generic record code can reach its members by name.
 */
#include "records/ColumnDefinition.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& ColumnDefinition::Describe() {
  // Each text must match the form's row key as well as the member it is bound to. The static is
  // built once, on the first call, and the same descriptor is returned from then on.
  static const auto d = Platform::RecordBuilder<ColumnDefinition>("ColumnDefinition")
                            .OptionalText("Name", &ColumnDefinition::Name)
                            .OptionalText("DataType", &ColumnDefinition::DataType)
                            .Int32("Length", &ColumnDefinition::Length)
                            .Int32("Precision", &ColumnDefinition::Precision)
                            .Int32("Scale", &ColumnDefinition::Scale)
                            .Bool("OptionA", &ColumnDefinition::OptionA)
                            .Bool("OptionB", &ColumnDefinition::OptionB)
                            .Bool("OptionC", &ColumnDefinition::OptionC)
                            .OptionalText("ExtraText", &ColumnDefinition::ExtraText)
                            .Build();
  return d;
}

}  // namespace QuarnLib

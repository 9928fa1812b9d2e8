/*
 * Builds the record descriptor that ties member names to the fields of a condition, once, on the
 * first call.
 */
#include "model/FilterCondition.h"

#include "model/ColumnReference.h"

namespace QuarnLib {

const Platform::RecordDescriptor& FilterCondition::Describe() {
  static const auto d = [] {
    Platform::RecordBuilder<FilterCondition> b("FilterCondition");
    b.OptionalText("Joiner", &FilterCondition::Joiner)
        .OptionalText("ColumnName", &FilterCondition::ColumnName)
        .OptionalText("Text", &FilterCondition::Text)
        .OptionalText("Operator", &FilterCondition::Operator)
        .OptionalText("Tag", &FilterCondition::Tag)
        .OptionalText("Value", &FilterCondition::Value);
    // Goes through the shared helper because the field is a pointer: an empty one reads as null,
    // and null empties it.
    AddColumnReference(b, &FilterCondition::Column);
    return b.Build();
  }();
  return d;
}

}  // namespace QuarnLib

/*
 * Describes a sort condition's fields by name in a descriptor built on the first call.
 */
#include "model/SortCondition.h"

#include "model/ColumnReference.h"

namespace QuarnLib {

const Platform::RecordDescriptor& SortCondition::Describe() {
  static const auto d = [] {
    Platform::RecordBuilder<SortCondition> b("SortCondition");
    b.OptionalText("ColumnName", &SortCondition::ColumnName)
        .OptionalText("Text", &SortCondition::Text)
        .Bool("DirectionFlag", &SortCondition::DirectionFlag);
    // Marked app-only by the helper, unlike the three members above.
    AddColumnReference(b, &SortCondition::Column);
    return b.Build();
  }();
  return d;
}

}  // namespace QuarnLib

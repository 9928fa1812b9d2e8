/*
 * Describes the bridge's sort key, direction first and without the app's column copy; the names
 * and kinds of the three members match those of the app's record.
 */
#include "records/bridge/SortCondition.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib::Bridge {

const Platform::RecordDescriptor& SortCondition::Describe() {
  static const auto d = Platform::RecordBuilder<SortCondition>("SortCondition")
                            .Bool("DirectionFlag", &SortCondition::DirectionFlag)
                            .OptionalText("ColumnName", &SortCondition::ColumnName)
                            .OptionalText("Text", &SortCondition::Text)
                            .Build();
  return d;
}

}  // namespace QuarnLib::Bridge

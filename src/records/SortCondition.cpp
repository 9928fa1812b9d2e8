/*
 * Builds the one member list by which an app-side sort key is written and read; the copied column
 * is entered as a shared record marked AppOnly, after the three plain members.
 */
#include "records/SortCondition.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& SortCondition::Describe() {
  static const auto d = Platform::RecordBuilder<SortCondition>("SortCondition")
                            .OptionalText("ColumnName", &SortCondition::ColumnName)
                            .OptionalText("Text", &SortCondition::Text)
                            .Bool("DirectionFlag", &SortCondition::DirectionFlag)
                            .SharedRecord("Column", &SortCondition::Column)
                            .AppOnly()
                            .Build();
  return d;
}

}  // namespace QuarnLib

/*
 * Describes the row that anchors a form to its table.
 */
#include "model/store/FormTable.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& FormTable::Describe() {
  // LocalStore finds a form by the texts "Key" and "TableName", so both must match its filter.
  static const auto d = Platform::RecordBuilder<FormTable>("FormTable")
                            .Int32("Id", &FormTable::Id)
                            .Int32("Key", &FormTable::Key)
                            .OptionalText("TableName", &FormTable::TableName)
                            .Build();
  return d;
}

}  // namespace QuarnLib

/*
 * Describes the bridge's page request with the same member names as the app's TablePage but in
 * another order; Sorts holds the bridge's own SortCondition, while Filters holds the type both
 * sides share.
 */
#include "records/bridge/TablePage.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib::Bridge {

const Platform::RecordDescriptor& TablePage::Describe() {
  static const auto d = Platform::RecordBuilder<TablePage>("TablePage")
                            .List("Filters", &TablePage::Filters)
                            .OptionalText("Name", &TablePage::Name)
                            .Int32("PageNumber", &TablePage::PageNumber)
                            .Int32("PageSize", &TablePage::PageSize)
                            .List("Sorts", &TablePage::Sorts)
                            .Build();
  return d;
}

}  // namespace QuarnLib::Bridge

/*
 * Describes the app's page request, with the name first and the paging numbers last; the entries
 * of Sorts are records that bring their own descriptor from SortCondition::Describe.
 */
#include "records/TablePage.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& TablePage::Describe() {
  static const auto d = Platform::RecordBuilder<TablePage>("TablePage")
                            .OptionalText("Name", &TablePage::Name)
                            .List("Filters", &TablePage::Filters)
                            .List("Sorts", &TablePage::Sorts)
                            .Int32("PageNumber", &TablePage::PageNumber)
                            .Int32("PageSize", &TablePage::PageSize)
                            .Build();
  return d;
}

}  // namespace QuarnLib

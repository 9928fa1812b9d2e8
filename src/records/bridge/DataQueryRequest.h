// A Query request as the bridge reads it.
#pragma once

#include <cstdint>

#include "records/bridge/MethodCallRequest.h"
#include "records/bridge/TablePage.h"

namespace QuarnLib::Bridge {

class DataQueryRequest : public MethodCallRequest {
 public:
  // Rows per page for tables without a page request of their own; -1 = all rows.
  int32_t PageSize = 0;
  // Per-table paging, filtering and sorting; absent when the request had none.
  std::optional<std::vector<TablePage>> PageRequests;

  // Replaces PageRequests with a new empty list.
  void ResetPageRequests() { PageRequests.emplace(); }

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib::Bridge

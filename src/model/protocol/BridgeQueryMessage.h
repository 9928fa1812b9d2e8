// The message the app sends for a Query command. A command's options set its
// members by name (PageSize, PageRequests, Id).
#pragma once

#include <cstdint>

#include "model/protocol/BridgeMessage.h"
#include "records/TablePage.h"

namespace QuarnLib {

class BridgeQueryMessage : public BridgeMessage {
 public:
  // Rows per page for tables without a page request of their own; -1 = all
  // rows; 0 when no option set it.
  int32_t PageSize = 0;
  // Per-table paging, filtering and sorting.
  std::optional<std::vector<TablePage>> PageRequests;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib

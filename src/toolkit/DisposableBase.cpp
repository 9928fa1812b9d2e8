#include "toolkit/DisposableBase.h"

#include <exception>

#include "toolkit/ReleaseFailure.h"

namespace QuarnLib::Toolkit {

void DisposableBase::Dispose() { Dispose(true); }

void DisposableBase::Dispose(bool disposing) {
  std::int32_t live = 0;
  if (!disposed_.compare_exchange_strong(live, 1, std::memory_order_seq_cst)) return;
  if (disposing) {
    try {
      ReleaseOwnedObjects();
    } catch (...) {
      // Owned objects release what they can; the raw resources still go.
    }
  }
  ReleaseRawResources();
}

void DisposableBase::Finalize() noexcept {
  try {
    Dispose(false);
  } catch (...) {
    ReleaseFailure::Report(std::current_exception());
  }
}

}  // namespace QuarnLib::Toolkit

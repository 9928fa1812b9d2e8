/*
 * Releases owned objects before raw resources and sets the flag last; Dispose() lets a failure
 * through, while Finalize() skips the owned objects and hands it to ReleaseFailure.
 */
#include "toolkit/FlagDisposableBase.h"

#include <exception>

#include "toolkit/ReleaseFailure.h"

namespace QuarnLib::Toolkit {

void FlagDisposableBase::Dispose() { Dispose(true); }

void FlagDisposableBase::Dispose(bool disposing) {
  if (disposed_) return;
  if (disposing) ReleaseOwnedObjects();
  ReleaseRawResources();
  disposed_ = true;
}

void FlagDisposableBase::Finalize() noexcept {
  try {
    Dispose(false);
  } catch (...) {
    ReleaseFailure::Report(std::current_exception());
  }
}

}  // namespace QuarnLib::Toolkit

#pragma once
// Base of objects that hold resources and release them exactly once:
// explicitly through Dispose(), or on destruction when the owner forgot.
// Subclasses put their release code into two hooks:
// - ReleaseOwnedObjects: other objects this one owns; explicit disposal only;
// - ReleaseRawResources: handles and native memory; explicit disposal and
//   destruction.
//
// A base destructor cannot reach a derived hook in C++ (the derived part is
// gone by then). So every class that overrides ReleaseRawResources calls
// Finalize() from its own destructor: the most derived such destructor runs
// first and reaches the most derived hook, and the once-only flag turns the
// calls of the destructors further down into no-ops.
//
// Release is guarded by an atomic once-only flag: several threads may
// dispose one object and exactly one runs the hooks. Failures of
// ReleaseOwnedObjects are swallowed; failures of ReleaseRawResources reach
// the caller of Dispose(). Either way the object counts as disposed.

#include <atomic>
#include <cstdint>

namespace QuarnLib::Toolkit {

class DisposableBase {
 public:
  virtual ~DisposableBase() = default;
  DisposableBase(const DisposableBase&) = delete;
  DisposableBase& operator=(const DisposableBase&) = delete;

  void Dispose();

 protected:
  DisposableBase() = default;

  virtual void ReleaseRawResources() {}
  virtual void ReleaseOwnedObjects() {}
  // The guarded release; `disposing` is true for explicit disposal and
  // false from Finalize(). An override adds `using DisposableBase::Dispose;`
  // so that Dispose() stays visible.
  virtual void Dispose(bool disposing);

  // The release on destruction: Dispose(false). A failure of the raw-resource
  // hook cannot leave a destructor; it is written to the diagnostic stream.
  void Finalize() noexcept;

 private:
  std::atomic<std::int32_t> disposed_{0};
};

}  // namespace QuarnLib::Toolkit

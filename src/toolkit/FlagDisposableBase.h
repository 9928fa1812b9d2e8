#pragma once
// Base of single-threaded objects that release their resources once, with a
// plain flag set only after both hooks have returned: a failing hook
// propagates, the object stays live, and a later Dispose() runs the release
// again. The hooks and the destructor rule are those of DisposableBase:
// every class that overrides ReleaseRawResources calls Finalize() from its
// own destructor.

namespace QuarnLib::Toolkit {

class FlagDisposableBase {
 public:
  virtual ~FlagDisposableBase() = default;
  FlagDisposableBase(const FlagDisposableBase&) = delete;
  FlagDisposableBase& operator=(const FlagDisposableBase&) = delete;

  void Dispose();
  // True after a completed release.
  bool IsDisposed() const noexcept { return disposed_; }

 protected:
  FlagDisposableBase() = default;

  virtual void ReleaseRawResources() {}
  virtual void ReleaseOwnedObjects() {}

  // The release on destruction: the raw-resource hook only. A failure cannot
  // leave a destructor; it is written to the diagnostic stream.
  void Finalize() noexcept;

 private:
  void Dispose(bool disposing);

  bool disposed_ = false;
};

}  // namespace QuarnLib::Toolkit

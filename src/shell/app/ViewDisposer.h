// Releases a tree of views: clears the references between the views and the
// objects that serve them (sources, delegates, handlers), removes the views
// from their superviews and disposes them, leaving reusable cells to the
// tables and collections that own them. No failure ever escapes.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {
class View;
}

namespace QuarnLib {

// A view the tear-down leaves completely alone.
class IKeepOnTearDown {
 public:
  virtual ~IKeepOnTearDown() = default;
};

// A view that tears itself down instead of being disposed.
class ICustomTearDown {
 public:
  virtual ~ICustomTearDown() = default;
  virtual void TearDown() = 0;
};

class ViewDisposer {
 public:
  static void TearDownView(const std::shared_ptr<Platform::View>& view);
  // Removes the view from its superview, then tears it down.
  static void RemoveAndTearDown(const std::shared_ptr<Platform::View>& view);
  static void TearDownSubviews(const std::shared_ptr<Platform::View>& view);
  // Absent, disposed, or kept on tear-down.
  static bool IsGone(const std::shared_ptr<Platform::View>& view);

  // For screens that go away: they may go while one of their own handlers
  // still runs on their views, so the tear-down and the disposal of their
  // outlets wait for a later turn of the main loop. Neither ever throws.
  static void TearDownLater(std::shared_ptr<Platform::View> view) noexcept;
  // Clears the outlet (a view or a constraint) now and disposes it later.
  template <class T>
  static void ReleaseOutlet(std::shared_ptr<T>& outlet) noexcept {
    std::shared_ptr<T> held = std::move(outlet);
    outlet.reset();
    if (held) Later([held] { held->Dispose(); });
  }

  // Where the diagnostic lines go (one per torn-down view, and one per
  // swallowed failure); nowhere unless set.
  using DiagnosticWriter = std::function<void(const std::string& line)>;
  static void SetDiagnostics(DiagnosticWriter writer);
  static void WriteDiagnostic(const std::string& line) noexcept;

 private:
  // Runs the step on a later turn of the main loop; a failure is written to
  // the diagnostics.
  static void Later(std::function<void()> step) noexcept;
};

}  // namespace QuarnLib

// Releases a tree of views: clears the references between the views and the
// objects that serve them (sources, delegates, handlers), removes the views
// from their superviews and disposes them, leaving reusable cells to the
// tables and collections that own them. No failure ever escapes.
#pragma once

#include <exception>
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

  // Disposes an outlet (a view or a constraint) when it is set and clears
  // it. Outlets are released while their screen goes away, so a failure is
  // written to the diagnostics and never thrown.
  template <class T>
  static void ReleaseOutlet(std::shared_ptr<T>& outlet) noexcept {
    try {
      if (outlet) outlet->Dispose();
    } catch (const std::exception& e) {
      WriteDiagnostic(std::string("outlet release failed: ") + e.what());
    } catch (...) {
      WriteDiagnostic("outlet release failed");
    }
    outlet.reset();
  }

  // Where the diagnostic lines go (one per torn-down view, and one per
  // swallowed failure); nowhere unless set.
  using DiagnosticWriter = std::function<void(const std::string& line)>;
  static void SetDiagnostics(DiagnosticWriter writer);
  static void WriteDiagnostic(const std::string& line) noexcept;
};

}  // namespace QuarnLib

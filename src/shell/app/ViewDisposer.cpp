/*
 * Takes a view tree apart depth first. TearDownView picks a branch by the view's type, detaches
 * what serves it, then recurses into the collected children and subviews before disposing the view
 * itself. IsGone is the gate that ends the recursion at null, disposed or kept views. Later posts
 * deferred work to the main loop, and failures caught on the way become lines for the one shared
 * diagnostic writer.
 */
#include "shell/app/ViewDisposer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <vector>

#include "platform/ActivityIndicator.h"
#include "platform/CollectionView.h"
#include "platform/CollectionViewCell.h"
#include "platform/Loop.h"
#include "platform/ScrollView.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/TextField.h"
#include "platform/View.h"
#include "platform/WebView.h"

namespace QuarnLib {

namespace {

// A function-local static is built on first use, so the writer exists whichever caller comes
// first.
ViewDisposer::DiagnosticWriter& Diagnostics() {
  static ViewDisposer::DiagnosticWriter writer;
  return writer;
}

void Diagnose(const std::string& line) { ViewDisposer::WriteDiagnostic(line); }

std::string TypeNameOf(const Platform::View& view) {
  int status = 0;
  // The demangler allocates its result with malloc, hence the free below; on failure the raw type
  // name is used.
  char* demangled = abi::__cxa_demangle(typeid(view).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(view).name();
  std::free(demangled);
  return name;
}

// The shared text-field delegate that refuses to begin editing.
class RefusingFieldDelegate final : public Platform::TextFieldDelegate {
 public:
  bool ShouldBeginEditing(Platform::TextField&) override { return false; }
  static const std::shared_ptr<RefusingFieldDelegate>& Shared() {
    static const auto shared = std::make_shared<RefusingFieldDelegate>();
    return shared;
  }
};

}  // namespace

// A kept view counts as gone, so callers skip it together with everything beneath it.
bool ViewDisposer::IsGone(const std::shared_ptr<Platform::View>& view) {
  return !view || view->IsDisposed() || dynamic_cast<IKeepOnTearDown*>(view.get()) != nullptr;
}

void ViewDisposer::SetDiagnostics(DiagnosticWriter writer) { Diagnostics() = std::move(writer); }

void ViewDisposer::WriteDiagnostic(const std::string& line) noexcept {
  try {
    if (Diagnostics()) Diagnostics()(line);
  } catch (...) {
    // A diagnostic that cannot be written is dropped.
  }
}

// A throw inside the try block ends only this view's tear-down: it is written out, and the
// caller's loop goes on to the siblings.
void ViewDisposer::TearDownView(const std::shared_ptr<Platform::View>& view) {
  if (IsGone(view)) return;
  std::string typeName = TypeNameOf(*view);
  try {
    bool remove = true, dispose = true;
    std::vector<std::shared_ptr<Platform::View>> toTearDown;
    // Holds sources and scroll delegates alive until the view is detached, so that none is
    // destroyed in the middle of it.
    std::vector<std::shared_ptr<void>> toRelease;
    // The first matching branch wins. Tables and collections are tested before plain scroll views
    // because they need their sources cleared as well as their scroll delegates.
    if (auto indicator = std::dynamic_pointer_cast<Platform::ActivityIndicator>(view)) {
      if (indicator->IsAnimating()) indicator->StopAnimating();
    } else if (auto table = std::dynamic_pointer_cast<Platform::TableView>(view)) {
      if (table->DataSource()) toRelease.push_back(table->DataSource());
      if (table->BackgroundView()) toTearDown.push_back(table->BackgroundView());
      // The cells the table shows, taken before its source lets go of them.
      for (const auto& cell : table->VisibleCells()) toTearDown.push_back(cell);
      table->SetDataSource(nullptr);
      table->SetDelegate(nullptr);
      table->SetBackgroundView(nullptr);
      table->SetTableFooterView(nullptr);
      table->SetScrollDelegate(nullptr);
    } else if (auto cell = std::dynamic_pointer_cast<Platform::TableViewCell>(view)) {
      if (cell->ContentView()) toTearDown.push_back(cell->ContentView());
      // The cell itself stays in place and undisposed for reuse; only its content is taken down.
      remove = dispose = false;
    } else if (auto collection = std::dynamic_pointer_cast<Platform::CollectionView>(view)) {
      if (collection->DataSource()) toRelease.push_back(collection->DataSource());
      if (!IsGone(collection->BackgroundView())) toTearDown.push_back(collection->BackgroundView());
      collection->SetDataSource(nullptr);
      collection->SetDelegate(nullptr);
      collection->SetScrollDelegate(nullptr);
      dispose = false;
    } else if (auto collectionCell = std::dynamic_pointer_cast<Platform::CollectionViewCell>(view)) {
      if (collectionCell->ContentView()) toTearDown.push_back(collectionCell->ContentView());
      remove = dispose = false;
    } else if (auto web = std::dynamic_pointer_cast<Platform::WebView>(view)) {
      // No load may finish into a screen that is gone.
      web->LoadStarted = nullptr;
      web->LoadFinished = nullptr;
      web->LoadFailed = nullptr;
      if (web->IsLoading()) web->StopLoading();
      web->LoadHtmlString("", "");
    } else if (auto scroll = std::dynamic_pointer_cast<Platform::ScrollView>(view)) {
      if (scroll->ScrollDelegate()) toRelease.push_back(scroll->ScrollDelegate());
      scroll->SetScrollDelegate(nullptr);
    } else if (auto field = std::dynamic_pointer_cast<Platform::TextField>(view)) {
      // Replacing the delegate cuts the field's tie to its screen and keeps editing from starting
      // while the field still exists.
      field->SetDelegate(RefusingFieldDelegate::Shared());
    }
    view->Layer().RemoveAllAnimations();
    if (remove && view->Superview()) view->RemoveFromSuperview();
    // Works on a copy, because RemoveConstraint changes the view's own list during the loop.
    std::vector<std::shared_ptr<Platform::LayoutConstraint>> constraints = view->Constraints();
    for (const auto& constraint : constraints) {
      if (constraint->IsDisposed()) continue;
      view->RemoveConstraint(constraint);
      constraint->Dispose();
    }
    // Sources and delegates have no handle of their own: the tear-down lets
    // go of them here.
    toRelease.clear();
    // A child may turn up here and again among the subviews; once disposed, it is stopped by
    // IsGone on the second visit.
    for (const auto& child : toTearDown) TearDownView(child);
    std::vector<std::shared_ptr<Platform::View>> subviews = view->Subviews();
    for (const auto& subview : subviews) TearDownView(subview);
    // A custom tear-down runs whatever the dispose flag says, and replaces Dispose.
    if (auto custom = dynamic_cast<ICustomTearDown*>(view.get()))
      custom->TearDown();
    else if (dispose && !view->IsDisposed())
      view->Dispose();
    Diagnose("torn down: " + typeName);
  } catch (const std::exception& e) {
    Diagnose("tear-down of " + typeName + " failed: " + e.what());
  } catch (...) {
    Diagnose("tear-down of " + typeName + " failed");
  }
}

void ViewDisposer::TearDownLater(std::shared_ptr<Platform::View> view) noexcept {
  // The lambda's copy of the pointer keeps the view alive until the step has run.
  if (view) Later([view] { TearDownView(view); });
}

void ViewDisposer::Later(std::function<void()> step) noexcept {
  try {
    // The inner try guards the step when it runs, the outer one only the posting.
    Platform::Loop::Main().Post([step = std::move(step)] {
      try {
        step();
      } catch (const std::exception& e) {
        Diagnose(std::string("release failed: ") + e.what());
      } catch (...) {
        Diagnose("release failed");
      }
    });
  } catch (...) {
    WriteDiagnostic("a release could not be scheduled");
  }
}

void ViewDisposer::RemoveAndTearDown(const std::shared_ptr<Platform::View>& view) {
  if (IsGone(view)) return;
  try {
    view->RemoveFromSuperview();
  } catch (const std::exception& e) {
    Diagnose(std::string("removal failed: ") + e.what());
    // A view that could not be removed is not torn down, since its superview may still use it.
    return;
  }
  TearDownView(view);
}

void ViewDisposer::TearDownSubviews(const std::shared_ptr<Platform::View>& view) {
  if (!view || view->IsDisposed()) return;
  // Copied first, because each removal shortens the superview's list.
  std::vector<std::shared_ptr<Platform::View>> subviews = view->Subviews();
  for (const auto& subview : subviews) RemoveAndTearDown(subview);
}

}  // namespace QuarnLib

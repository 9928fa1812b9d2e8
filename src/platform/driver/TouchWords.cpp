/*
 * Puts into words which view took a touch. A name from the hints comes first, then the kind of
 * control with its text, and a view that fits neither is placed by climbing its superviews to a
 * screen it belongs to or surrounds. The helpers above the public methods find titles, row texts
 * and the screens that root views stand for.
 */
#include "platform/driver/TouchWords.h"

#include <deque>
#include <memory>

#include "platform/AlertController.h"
#include "platform/BusyIndicator.h"
#include "platform/Button.h"
#include "platform/CollectionViewCell.h"
#include "platform/Label.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/TableViewCell.h"
#include "platform/TextInputView.h"
#include "platform/Toolbar.h"
#include "platform/ViewController.h"
#include "platform/driver/DriverHints.h"
#include "platform/graphics/Image.h"

namespace Platform {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A navigation controller is named after its top controller, also when nested; one without a top
// controller uses its own titles. The navigation item's title goes before the controller's.
std::string TitleOf(ViewController& controller) {
  if (auto nav = dynamic_cast<NavigationController*>(&controller))
    if (auto top = nav->TopViewController()) return TitleOf(*top);
  if (!controller.NavigationItem()->Title().empty()) return controller.NavigationItem()->Title();
  return controller.Title();
}

std::string ScreenNamed(ViewController& controller) {
  auto title = TitleOf(controller);
  if (dynamic_cast<AlertController*>(&controller)) return title.empty() ? "the alert" : "the alert " + Quoted(title);
  return title.empty() ? "the screen" : "the screen " + Quoted(title);
}

// The first text a row shows (its caption or first cell).
std::string FirstText(View& view) {
  // Depth first, the view itself before its subviews. A hidden or empty label gives no text, but
  // the search continues below it.
  auto label = dynamic_cast<Label*>(&view);
  if (label && !label->Hidden() && !label->Text().empty()) return label->Text();
  for (const auto& sub : view.Subviews())
    if (auto text = FirstText(*sub); !text.empty()) return text;
  return "";
}

bool IsRootOf(const View& view, const std::shared_ptr<ViewController>& controller) {
  // A null controller or one whose view isn't loaded gives false before View() is called.
  return controller && controller->IsViewLoaded() && controller->View().get() == &view;
}

// The nearest screen shown inside `view` (a presented screen or a popup's
// content), breadth first.
std::shared_ptr<ViewController> ScreenInside(View& view) {
  // Starts with the subviews, so `view` itself is never the answer.
  std::deque<std::shared_ptr<View>> queue(view.Subviews().begin(), view.Subviews().end());
  while (!queue.empty()) {
    auto next = queue.front();
    queue.pop_front();
    if (auto controller = next->OwningController(); IsRootOf(*next, controller)) return controller;
    queue.insert(queue.end(), next->Subviews().begin(), next->Subviews().end());
  }
  return nullptr;
}

}  // namespace

std::string TouchWords::ControlName(const View& view) {
  auto button = dynamic_cast<const Button*>(&view);
  if (!button) return "";
  // A button without a title, such as one showing just an image, is named by its accessibility
  // label; the result is empty when that is empty too.
  return button->Title().empty() ? button->AccessibilityLabel() : button->Title();
}

std::string TouchWords::Describe(View& view) {
  if (const auto* hint = DriverHints::For(view); hint && !hint->DisplayName.empty()) return hint->DisplayName;
  if (dynamic_cast<BusyIndicator*>(&view)) return "the busy indicator";
  if (auto button = dynamic_cast<Button*>(&view)) {
    auto title = ControlName(*button);
    return title.empty() ? "a button" : "the button " + Quoted(title);
  }
  // A label without text matches nothing here and is placed by the climb below.
  if (auto label = dynamic_cast<Label*>(&view); label && !label->Text().empty()) return "the text " + Quoted(label->Text());
  if (dynamic_cast<TextInputView*>(&view)) return "an input";
  if (dynamic_cast<Toolbar*>(&view)) return "the toolbar";
  if (dynamic_cast<NavigationBar*>(&view)) return "the navigation bar";
  if (dynamic_cast<TableViewCell*>(&view) || dynamic_cast<CollectionViewCell*>(&view)) {
    auto text = FirstText(view);
    return text.empty() ? "a row" : "the row " + Quoted(text);
  }
  // At each level the root test comes before the search for a screen inside. A plain view in a
  // screen titled Notes climbs to that screen's root and gives `a part of the screen "Notes"`. A
  // backdrop that is no root itself but holds the screen Edit gives `the area around the screen
  // "Edit"`.
  for (View* v = &view; v; v = v->Superview().get()) {
    auto controller = v->OwningController();
    if (IsRootOf(*v, controller)) return v == &view ? ScreenNamed(*controller) : "a part of " + ScreenNamed(*controller);
    // A view that holds a screen and took the touch beside it: the dimmed
    // area around a presented screen or a popup.
    if (auto inside = ScreenInside(*v)) return "the area around " + ScreenNamed(*inside);
  }
  // Reached when no view up to the topmost is a screen's root or holds one.
  return "an empty part of the window";
}

}  // namespace Platform

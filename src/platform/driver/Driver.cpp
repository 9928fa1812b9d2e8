/*
 * Turns text commands into touches, typing and scrolling in the running application, and reports
 * each result as a VerbOutcome. Execute splits a line and calls the handler registered for its
 * verb. The methods that name an element build a scene, look the element up in it and act on the
 * view behind it. User actions go through Run, which posts them to the main loop and runs it, so a
 * scene built afterwards shows their effect. Element pointers belong to the scene they came from,
 * and their views are held weakly, so both have to be looked up again once the screen changes.
 */
#include "platform/driver/Driver.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <sstream>
#include <thread>

#include "platform/CollectionView.h"
#include "platform/CollectionViewLayout.h"
#include "platform/DatePicker.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/ViewSnapshot.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Image.h"
#include "platform/Keyboard.h"
#include "platform/Loop.h"
#include "platform/OrientationChange.h"
#include "platform/PickerView.h"
#include "platform/ScrollView.h"
#include "platform/TableView.h"
#include "platform/TextInputView.h"
#include "platform/TouchRouter.h"
#include "platform/View.h"
#include "platform/Window.h"
#include "platform/driver/DriverHints.h"
#include "platform/driver/DriverVerbs.h"
#include "platform/driver/SceneBuilder.h"
#include "platform/driver/TouchWords.h"
#include "platform/driver/VerbText.h"

namespace Platform {

namespace {

std::string Lower(const std::string& text) { return VerbText::Lower(text); }
std::string Trim(const std::string& text) { return VerbText::Trim(text); }
std::string Unquote(const std::string& text) { return VerbText::Unquote(text); }
std::optional<int> ToInt(const std::string& text) { return VerbText::ToInt(text); }

Point Centre(const Rect& r) { return Point{r.MidX(), r.MidY()}; }

// Shared edges count as enclosed, so an overlay with exactly the frame of a scroll view hides it
// completely for ScrollCanReach.
bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.X() <= inner.X() && outer.Y() <= inner.Y() && outer.MaxX() >= inner.MaxX() &&
         outer.MaxY() >= inner.MaxY();
}

// Takes the first window, in the application's order, that has a first responder; null means no
// input has the focus.
std::shared_ptr<TextInputView> Focused() {
  for (const auto& window : Application::Shared().Windows())
    if (auto input = window->FirstResponder()) return input;
  return nullptr;
}

// A touch at the element's centre reaches it: the hit view is the element
// (or lies in it), and no scroll view around it has scrolled it away.
bool Reaches(const SceneElement& element) {
  auto target = element.Target.lock();
  if (!target || target->IsDisposed()) return false;
  Point centre = Centre(target->ScreenFrame());
  // The centre has to lie inside each scroll view around the element. With a scroll view from y 64
  // to 480, a row centred at y 600 is scrolled away, whatever a hit test at that point finds.
  for (auto v = target->Superview(); v; v = v->Superview())
    if (std::dynamic_pointer_cast<ScrollView>(v) && !v->ScreenFrame().Contains(centre)) return false;
  auto hit = TouchRouter::HitAt(centre);
  // The relation counts both ways: the hit may be a part of the element, such as a label in a row,
  // or a container that takes the touch in its place.
  return hit && (hit == target || hit->IsDescendantOf(*target) || target->IsDescendantOf(*hit));
}

// Scrolling can bring the element to a touch: it lies in a scroll view and
// is scrolled away, or what hides it covers only a part of that scroll view
// (a toolbar, the keyboard), not all of it (a busy indicator, an alert).
bool ScrollCanReach(const SceneElement& element) {
  auto target = element.Target.lock();
  if (!target || target->IsDisposed() || Reaches(element)) return false;
  Point centre = Centre(target->ScreenFrame());
  // The nearest scroll view decides, since both tests below return; scroll views further out are
  // not looked at here.
  for (auto v = target->Superview(); v; v = v->Superview()) {
    if (!std::dynamic_pointer_cast<ScrollView>(v)) continue;
    if (!v->ScreenFrame().Contains(centre)) return true;
    auto hit = TouchRouter::HitAt(centre);
    // A hit inside the scroll view, or one that leaves some of it uncovered, means another offset
    // may free the element. No hit at all gives false.
    return hit && (hit->IsDescendantOf(*v) || !Encloses(hit->ScreenFrame(), v->ScreenFrame()));
  }
  return false;
}

// Ids the driver gives inputs: a word of this shape names an input, never
// text to type (a row scrolled away must not send its text elsewhere).
bool LooksLikeInputId(const std::string& word) {
  // "f12" and "i:name" have the shape; "f", "form" and "f1a" do not and stay ordinary text.
  if (word.size() < 2 || (word[0] != 'f' && word[0] != 'i')) return false;
  if (word[0] == 'i' && word[1] == ':') return true;
  // The cast matters because isdigit is undefined for negative char values, which the bytes of
  // non-ASCII text can have.
  return std::all_of(word.begin() + 1, word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The element of a kind a user would reach: the first one nothing covers
// (the top popup's, a presented screen's, else the screen's own), else the
// first of that kind, whose touch then goes to what covers it.
const SceneElement* Frontmost(const Scene& scene, const std::string& kind) {
  // The result points into `scene`, which must outlive it; null means the scene has no element of
  // that kind.
  const SceneElement* first = nullptr;
  for (const auto& element : scene.Elements) {
    if (element.Kind != kind) continue;
    if (!element.Covered) return &element;
    if (!first) first = &element;
  }
  return first;
}

bool IsInputKind(const std::string& kind) { return kind == "input" || kind == "form" || kind == "search"; }

// The scroll view an element is, or lies in.
std::shared_ptr<ScrollView> ScrollViewOf(const std::shared_ptr<View>& view) {
  // The walk starts at the view itself. Callers that want a scroll view around it pass its
  // superview instead.
  for (auto v = view; v; v = v->Superview())
    if (auto scroll = std::dynamic_pointer_cast<ScrollView>(v)) return scroll;
  return nullptr;
}

// Searches depth first, testing a view before its subviews, so the outermost paging scroll view of
// a branch wins. `view` must not be null.
std::shared_ptr<ScrollView> PagingScrollIn(const std::shared_ptr<View>& view) {
  if (auto scroll = std::dynamic_pointer_cast<ScrollView>(view); scroll && scroll->PagingEnabled()) return scroll;
  for (const auto& sub : view->Subviews())
    if (auto found = PagingScrollIn(sub)) return found;
  return nullptr;
}

// Accepts a row with or without a section and the leading r: "r2.5" is section 2, row 5, and "4"
// is section 0, row 4. A part that is not a number gives nullopt.
std::optional<IndexPath> ParsePath(std::string text) {
  if (!text.empty() && (text[0] == 'r' || text[0] == 'R')) text = text.substr(1);
  auto dot = text.find('.');
  if (dot == std::string::npos) {
    auto row = ToInt(text);
    if (!row) return std::nullopt;
    return IndexPath{0, *row};
  }
  auto section = ToInt(text.substr(0, dot));
  auto row = ToInt(text.substr(dot + 1));
  if (!section || !row) return std::nullopt;
  return IndexPath{*section, *row};
}

}  // namespace

// Keeps the settings for Device, which relaunches with them, and clears the flag Quit sets, so a
// driver can be launched again. The application is reset onto the chosen clock before it launches.
void Driver::Launch(const LaunchSettings& settings) {
  settings_ = settings;
  quit_ = false;
  std::shared_ptr<Clock> clock;
  if (settings.VirtualClock) clock = std::make_shared<VirtualClock>();
  else clock = std::make_shared<RealClock>();
  Application::Reset(clock);
  Application::Launch(settings.Profile, settings.Options);
}

Scene Driver::Scene() const { return SceneBuilder::Build(); }

std::string Driver::Render() const { return Scene().Render(); }

// Callers capture locals by reference and read the results straight after this call, so the event
// has to have run by the time it returns.
void Driver::Run(const std::function<void()>& event) const {
  Loop::Main().Post(event);
  Loop::Main().RunUntilIdle(false, waiting_);
}

// Tries the text as an id first, then as a title. The result points into `scene`; on failure it is
// null and `error`, which must not be null, gets the reason.
const SceneElement* Driver::Resolve(const Platform::Scene& scene, const std::string& id, std::string* error) const {
  std::string name = Trim(id);
  // Quotes skip the id lookup, which lets a caller reach an element whose title is also the id of
  // another. The size test keeps a lone quote mark from counting as both ends.
  bool quoted = name.size() >= 2 && name.front() == '"' && name.back() == '"';
  if (!quoted)
    if (const auto* element = scene.Find(name)) return element;
  auto byTitle = scene.FindByTitle(Unquote(name));
  if (byTitle.size() == 1) return byTitle.front();
  // Several elements with one title are an error that lists their ids, so that the caller can name
  // one; none is picked for them.
  if (byTitle.size() > 1) {
    std::string ids;
    for (const auto* e : byTitle) ids += (ids.empty() ? "" : ", ") + e->Id;
    *error = "\"" + Unquote(name) + "\" is ambiguous: " + ids;
    return nullptr;
  }
  *error = "nothing on screen is named " + name;
  return nullptr;
}

// Like Resolve, but scrolls tables to find the element. `scene` is replaced on the way, so
// pointers taken from it earlier must not be used afterwards, and the result points into the new
// one. On failure `error` keeps the reason from the first lookup.
const SceneElement* Driver::Reveal(Platform::Scene& scene, const std::string& id, std::string* error) {
  if (const auto* element = Resolve(scene, id, error)) return element;
  // This test depends on the wording of Resolve's message, so the two must change together.
  // Scrolling is pointless here, as several matches are already in the scene.
  if (error->find(" is ambiguous") != std::string::npos) return nullptr;
  // A row of a long table (a form) scrolled away above or below: the tables
  // shown are dragged through, a screenful at a time, until it shows.
  std::vector<std::shared_ptr<TableView>> tables;
  std::function<void(const std::shared_ptr<View>&)> find = [&](const std::shared_ptr<View>& view) {
    // A hidden view ends the descent, so tables anywhere below it are left out too.
    if (view->IsDisposed() || view->Hidden()) return;
    auto table = std::dynamic_pointer_cast<TableView>(view);
    if (table && table->ScrollEnabled()) tables.push_back(table);
    for (const auto& sub : view->Subviews()) find(sub);
  };
  if (auto window = Application::Shared().KeyWindow()) find(window);
  // The walk lists a view before its subviews and earlier subviews before later ones, hence the
  // reversal.
  std::reverse(tables.begin(), tables.end());  // the frontmost first
  for (const auto& table : tables) {
    Point start = table->ContentOffset();
    // Steps of three quarters of the height overlap, so a row cut at one edge shows whole at the
    // next stop. The minimum of 1 keeps the loop moving when the table has no height.
    double page = std::max(1.0, table->Bounds().Height() * 0.75);
    double end = table->ClampOffset(Point{start.X, table->ContentSize().Height}).Y;
    // Runs from the top to the last offset, which is tried too: with a page of 300 and an end of
    // 700 the stops are 0, 300, 600 and 700.
    for (double y = 0;; y = std::min(end, y + page)) {
      Run([&] { table->UserScroll(Point{start.X, y}); });
      scene = Scene();
      // Failed lookups on the way write to a separate text, which leaves the caller's first
      // message as it was.
      std::string again;
      if (const auto* element = Resolve(scene, id, &again)) return element;
      if (y >= end) break;
    }
    // A table without the element goes back to where the user had it before the next one is tried.
    Run([&] { table->UserScroll(start); });
    scene = Scene();
  }
  return nullptr;
}

// Tries the scroll views around the element from the innermost outwards and stops at the first
// offset where a touch reaches it. On failure the scroll views stay at the last offsets tried.
bool Driver::ScrollIntoView(const SceneElement& element) {
  auto target = element.Target.lock();
  for (auto scroll = target ? ScrollViewOf(target->Superview()) : nullptr; scroll && target;
       scroll = ScrollViewOf(scroll->Superview())) {
    if (!scroll->ScrollEnabled()) continue;
    // The element at the top of the scroll view, in its middle, at its
    // bottom; across as well when the content is wider than the view.
    Rect own = target->Bounds();
    // The centre is converted to the scroll view's own coordinates, since the offsets below are
    // worked out there and not on the screen.
    Point centre = target->ConvertPointTo(Point{own.MidX(), own.MidY()}, scroll.get());
    Rect seen = scroll->Bounds();
    // With a centre at 900, an element height of 40 and a view height of 400, the candidates are
    // 880, 700 and 520. Three places are tried because a bar may hide the top or the bottom of the
    // scroll view.
    std::vector<double> ys{centre.Y - own.Height() / 2, centre.Y - seen.Height() / 2,
                           centre.Y + own.Height() / 2 - seen.Height()};
    std::vector<double> xs{scroll->ContentOffset().X};
    if (scroll->ContentSize().Width > seen.Width()) xs.push_back(centre.X - seen.Width() / 2);
    // Near the ends of the content, clamping can make candidates equal; dropping the repeats
    // avoids scrolling to the same place twice.
    std::vector<Point> offsets;
    for (double x : xs)
      for (double y : ys)
        if (auto offset = scroll->ClampOffset(Point{x, y}); std::find(offsets.begin(), offsets.end(), offset) == offsets.end())
          offsets.push_back(offset);
    for (Point offset : offsets) {
      Run([&] { scroll->UserScroll(offset); });
      // Cells are reused as a table scrolls: find the element again by id.
      auto scene = Scene();
      const auto* again = scene.Find(element.Id);
      if (again && Reaches(*again)) return true;
      // Later rounds must follow the view that now shows the element. If it is missing after the
      // last offset, the null target ends the outer loop.
      target = again ? again->Target.lock() : nullptr;
    }
  }
  return false;
}

// Touches the centre of the element and reports who received the touch, what covered the element
// and whether an alert appeared. A covered element still gives a successful outcome, so callers
// that care must look at CoveredBy.
VerbOutcome Driver::TapElement(const SceneElement& element) {
  // A hidden element inside a scrolling view is first dragged into view, as
  // a finger would; what still covers it then takes the touch (and the
  // outcome says so).
  Platform::Scene scrolled;
  // `shown` points either to the caller's element or into `scrolled`, which is declared outside
  // the block so that it outlives the pointer.
  const SceneElement* shown = &element;
  if (!element.Covered && ScrollCanReach(element) && ScrollIntoView(element)) {
    scrolled = Scene();
    if (const auto* again = scrolled.Find(element.Id)) shown = again;
  }
  auto target = shown->Target.lock();
  if (!target || target->IsDisposed()) return VerbOutcome::Failure(element.Id + " is gone");
  // Noted before the touch, so that an alert already on screen is not reported as new.
  bool hadAlert = Application::Shared().KeyWindow() && Application::Shared().KeyWindow()->TopPresented();
  Point at = Centre(target->ScreenFrame());
  // Whether something covers the element is decided before the touch: the
  // touch may close the screen it lands on (a menu pick closes the menu).
  auto lands = [&](const std::shared_ptr<View>& hit) {
    return hit == target || hit->IsDescendantOf(*target) || target->IsDescendantOf(*hit);
  };
  // `lands` dereferences its argument, so a null hit has to be ruled out before each call.
  auto before = TouchRouter::HitAt(at);
  std::string cover = before && !lands(before) ? TouchWords::Describe(*before) : "";
  TouchOutcome touch;
  Run([&] { touch = TouchRouter::Tap(at); });
  VerbOutcome outcome;
  if (touch.Receiver) outcome.Receiver = DriverHints::DisplayName(*touch.Receiver);
  // No hit reports "nothing". The same view as before the touch gets the description made then,
  // which is empty if it belongs to the element. A different view is described now, provided it
  // still exists and lies outside the element.
  if (!touch.Hit)
    outcome.CoveredBy = "nothing";
  else if (touch.Hit == before)
    outcome.CoveredBy = cover;
  else if (!touch.Hit->IsDisposed() && !lands(touch.Hit))
    outcome.CoveredBy = TouchWords::Describe(*touch.Hit);
  // Fetched again, because handling the touch may have changed the key window.
  auto window = Application::Shared().KeyWindow();
  outcome.NewAlert = !hadAlert && window && window->TopPresented();
  return outcome;
}

// The scene is a local here because Reveal may replace it and the element points into it until
// TapElement returns.
VerbOutcome Driver::Tap(const std::string& id) {
  auto scene = Scene();
  std::string error;
  const auto* element = Reveal(scene, id, &error);
  if (!element) return VerbOutcome::Failure(error);
  return TapElement(*element);
}

// Touches a bare point, so there is no element to be covered; a touch without a receiver still
// succeeds, with Receiver left empty.
VerbOutcome Driver::TapAt(Point screenPoint) {
  TouchOutcome touch;
  Run([&] { touch = TouchRouter::Tap(screenPoint); });
  VerbOutcome outcome;
  if (touch.Receiver) outcome.Receiver = DriverHints::DisplayName(*touch.Receiver);
  return outcome;
}

VerbOutcome Driver::Outside() {
  auto scene = Scene();
  if (scene.Popups.empty()) return VerbOutcome::Failure("no popup is shown");
  Rect panel = scene.Popups.front().Frame;
  Rect screen = Application::Shared().KeyWindow()->Frame();
  // Tries points near the four corners, the bottom ones first, and taps the first outside the
  // popup. On a 320 by 480 screen they are (315, 475), (5, 475), (315, 25) and (5, 25).
  for (Point p : {Point{screen.MaxX() - 5, screen.MaxY() - 5}, Point{5, screen.MaxY() - 5},
                  Point{screen.MaxX() - 5, 25}, Point{5, 25}})
    if (!panel.Contains(p)) return TapAt(p);
  return VerbOutcome::Failure("the popup covers the whole screen");
}

VerbOutcome Driver::Drag(Point from, Point to, int steps) {
  // At least one step is needed, because the points below divide by `steps`.
  steps = std::max(1, steps);
  std::vector<Point> points;
  // Both ends are included, so n steps give n + 1 points: 0 to 100 in 4 steps passes 0, 25, 50, 75
  // and 100.
  for (int i = 0; i <= steps; ++i)
    points.push_back(Point{from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps});
  TouchOutcome touch;
  Run([&] { touch = TouchRouter::Drag(points); });
  VerbOutcome outcome;
  // Unlike TapAt, a drag without a receiver is a failure.
  if (touch.Receiver) outcome.Receiver = DriverHints::DisplayName(*touch.Receiver);
  else outcome = VerbOutcome::Failure("the drag touched nothing");
  return outcome;
}

// Runs `then` once an input has the focus. A given id is tapped first; an empty one keeps the
// present focus. When the tap fails, is covered or gives no focus, `then` does not run.
VerbOutcome Driver::WithFocus(const std::string& id, const std::function<VerbOutcome()>& then) {
  VerbOutcome outcome;
  if (!id.empty()) {
    outcome = Tap(id);
    if (!outcome.Ok) return outcome;
    // A covered input never took the touch: typing now would land in
    // whatever input had the focus before.
    if (!outcome.CoveredBy.empty()) {
      auto failure = VerbOutcome::Failure(id + " is covered by " + outcome.CoveredBy + " and cannot be scrolled into view");
      failure.CoveredBy = outcome.CoveredBy;
      return failure;
    }
  }
  // A tap can succeed without moving the focus to an input, for example on a button, so the focus
  // itself is checked.
  if (!Focused()) {
    auto failure = VerbOutcome::Failure(id.empty() ? "no input has the focus" : id + " did not take the focus");
    failure.CoveredBy = outcome.CoveredBy;
    return failure;
  }
  auto result = then();
  // The tap's receiver stands in when the action names none, so the outcome still tells what was
  // touched.
  if (result.Receiver.empty()) result.Receiver = outcome.Receiver;
  return result;
}

VerbOutcome Driver::Type(const std::string& text, const std::string& id) {
  return WithFocus(id, [&] {
    // The focused input is looked up again inside the event, since work queued before it may have
    // moved the focus; if none is left, nothing is typed.
    Run([&] {
      if (auto input = Focused()) input->UserType(text);
    });
    return VerbOutcome{};
  });
}

VerbOutcome Driver::Clear(const std::string& id) {
  return WithFocus(id, [&] {
    Run([&] {
      if (auto input = Focused()) input->UserClear();
    });
    return VerbOutcome{};
  });
}

// Takes no id and therefore acts on the input that already has the focus, failing if there is
// none.
VerbOutcome Driver::Return() {
  return WithFocus("", [&] {
    Run([&] {
      if (auto input = Focused()) input->UserReturn();
    });
    return VerbOutcome{};
  });
}

VerbOutcome Driver::Accessory(const std::string& verb) {
  auto scene = Scene();
  // The titles form the outer loop, so an earlier title wins over a later one wherever the two
  // stand on screen.
  for (const auto& title : DriverHints::AccessoryTitles(Lower(verb)))
    for (const auto& element : scene.Elements)
      if (element.Kind == "accessory" && Lower(element.Title) == Lower(title)) return TapElement(element);
  if (scene.Keyboard.empty()) return VerbOutcome::Failure("no keyboard is shown");
  return VerbOutcome::Failure("the keyboard bar has no " + verb + " item");
}

VerbOutcome Driver::Key(const std::string& title) {
  auto view = Keyboard::ShownInputView();
  if (!view) return VerbOutcome::Failure("no custom keyboard is shown");
  // Scrolls each collection of keys through its pages until the key shows.
  std::vector<std::shared_ptr<CollectionView>> collections;
  std::function<void(const std::shared_ptr<View>&)> find = [&](const std::shared_ptr<View>& v) {
    if (auto c = std::dynamic_pointer_cast<CollectionView>(v)) collections.push_back(c);
    for (const auto& sub : v->Subviews()) find(sub);
  };
  find(view);
  // An empty result means that the key is not in the current scene and the search goes on. A tap
  // that was made ends the search, even if its outcome is a failure.
  auto tryTap = [&]() -> std::optional<VerbOutcome> {
    auto scene = Scene();
    if (const auto* element = scene.Find("k:" + title)) return TapElement(*element);
    return std::nullopt;
  };
  // Tried before scrolling, so a key already shown leaves the page where it is.
  if (auto done = tryTap()) return *done;
  for (const auto& collection : collections) {
    Rect bounds = collection->Bounds();
    Size content = collection->ContentSize();
    bool horizontal = content.Width > bounds.Width();
    double step = horizontal ? bounds.Width() : bounds.Height();
    double end = horizontal ? content.Width - bounds.Width() : content.Height - bounds.Height();
    // The extra step past `end` catches a partial last page: with content 800 wide and bounds of
    // 320, `end` is 480 and the offsets are 0, 320 and 480. A step of zero would loop forever,
    // hence the first condition.
    for (double at = 0; step > 0 && at <= end + step; at += step) {
      Point offset = horizontal ? Point{std::min(at, end), 0} : Point{0, std::min(at, end)};
      Run([&] { collection->UserScroll(offset); });
      if (auto done = tryTap()) return *done;
    }
  }
  return VerbOutcome::Failure("the keyboard has no key " + title);
}

VerbOutcome Driver::Toggle(const std::string& id) { return Tap(id); }

// Chooses a value in whatever picker serves the element: a pager, the input view of a text field,
// or the element itself. The value is a page number, a row title or index, or a date, depending on
// which it is.
VerbOutcome Driver::Pick(const std::string& id, const std::string& value) {
  auto scene = Scene();
  std::string error;
  const auto* element = Reveal(scene, id, &error);
  if (!element) return VerbOutcome::Failure(error);
  auto target = element->Target.lock();
  if (!target) return VerbOutcome::Failure(id + " is gone");
  if (element->Kind == "page-picker") {
    auto page = ToInt(value);
    if (!page) return VerbOutcome::Failure("a page is a number: " + value);
    return Swipe(id, *page);
  }
  std::shared_ptr<View> inputView;
  if (auto input = std::dynamic_pointer_cast<TextInputView>(target)) {
    // An input that already has the focus is not tapped again; otherwise the tap has to come
    // first, since it brings up the input view read below.
    if (!input->IsFirstResponder()) {
      auto tapped = TapElement(*element);
      if (!tapped.Ok) return tapped;
    }
    inputView = Keyboard::ShownInputView();
  } else {
    inputView = target;
  }
  if (auto picker = std::dynamic_pointer_cast<PickerView>(inputView)) {
    auto titles = picker->Titles(0);
    int row = -1;
    // Titles are compared before indexes: among "1", "2" and "3" the value "2" picks row 1, not
    // row 2. If titles repeat, the last match wins. Component 0 is the one searched and set.
    for (std::size_t i = 0; i < titles.size(); ++i)
      if (Lower(titles[i]) == Lower(value)) row = static_cast<int>(i);
    // An index counts from 0 and must lie inside the list.
    if (row < 0)
      if (auto index = ToInt(value); index && *index >= 0 && *index < static_cast<int>(titles.size())) row = *index;
    if (row < 0) return VerbOutcome::Failure("the picker has no row " + value);
    Run([&] { picker->UserSelectRow(row, 0); });
    return VerbOutcome{};
  }
  if (auto date = std::dynamic_pointer_cast<DatePicker>(inputView)) {
    auto parsed = Date::Parse(value);
    if (!parsed) return VerbOutcome::Failure("not a date (yyyy-mm-dd[ hh:mm]): " + value);
    Run([&] { date->UserSetDate(*parsed); });
    return VerbOutcome{};
  }
  return VerbOutcome::Failure(id + " has no picker");
}

VerbOutcome Driver::Search(const std::string& text) {
  auto scene = Scene();
  const auto* bar = Frontmost(scene, "search");
  if (!bar) return VerbOutcome::Failure("there is no search bar");
  auto outcome = TapElement(*bar);
  if (!outcome.Ok) return outcome;
  // Passing no id makes Type use the focused input, so this relies on the tap before it having put
  // the focus in the bar.
  return Type(text);
}

VerbOutcome Driver::CancelSearch() {
  auto scene = Scene();
  const auto* cancel = Frontmost(scene, "search-cancel");
  if (!cancel) {
    // After `return` the bar keeps its text without Cancel: as a person
    // would, tap into the bar, which shows Cancel again.
    const auto* bar = Frontmost(scene, "search");
    if (!bar) return VerbOutcome::Failure("there is no search bar");
    auto outcome = TapElement(*bar);
    if (!outcome.Ok) return outcome;
    // The tap changed the screen, so Cancel has to be looked for in a new scene; `bar` must not be
    // used after this assignment.
    scene = Scene();
    cancel = Frontmost(scene, "search-cancel");
  }
  if (!cancel) return VerbOutcome::Failure("the search bar shows no Cancel button");
  return TapElement(*cancel);
}

// Pages count from 1. The element is looked up with Resolve, so it has to be in the scene already;
// tables are not scrolled to find it.
VerbOutcome Driver::Swipe(const std::string& id, int page) {
  auto scene = Scene();
  std::string error;
  const auto* element = Resolve(scene, id, &error);
  if (!element) return VerbOutcome::Failure(error);
  auto target = element->Target.lock();
  // A paging scroll view inside the element comes first, then the nearest one that is or surrounds
  // it, paging or not.
  auto scroll = target ? PagingScrollIn(target) : nullptr;
  if (!scroll) scroll = target ? ScrollViewOf(target) : nullptr;
  if (!scroll) return VerbOutcome::Failure(id + " does not scroll");
  Rect bounds = scroll->Bounds();
  // Content that overflows in neither direction counts as horizontal, as does content wider than
  // the view even if it is taller too.
  bool horizontal = scroll->ContentSize().Width > bounds.Width() || scroll->ContentSize().Height <= bounds.Height();
  // Page 1 is offset 0; page 3 of a view 320 wide is x 640.
  Point offset = horizontal ? Point{(page - 1) * bounds.Width(), 0} : Point{0, (page - 1) * bounds.Height()};
  Run([&] { scroll->UserScroll(offset); });
  return VerbOutcome{};
}

// `target` is an offset on one axis, such as "y120", or a row as ParsePath reads it. The other
// axis keeps its present offset.
VerbOutcome Driver::Scroll(const std::string& id, const std::string& target) {
  auto scene = Scene();
  std::string error;
  const auto* element = Resolve(scene, id, &error);
  if (!element) return VerbOutcome::Failure(error);
  auto view = element->Target.lock();
  auto scroll = view ? ScrollViewOf(view) : nullptr;
  if (!scroll) return VerbOutcome::Failure(id + " does not scroll");
  Point offset = scroll->ContentOffset();
  if (!target.empty() && (target[0] == 'x' || target[0] == 'y')) {
    auto value = ToInt(target.substr(1));
    if (!value) return VerbOutcome::Failure("not an offset: " + target);
    (target[0] == 'x' ? offset.X : offset.Y) = *value;
  } else {
    auto path = ParsePath(target);
    if (!path) return VerbOutcome::Failure("not a row: " + target);
    // The rectangle stays empty if the scroll view is neither a table nor a collection, or the
    // layout has no such item; the check below turns that into a failure.
    Rect row;
    if (auto table = std::dynamic_pointer_cast<TableView>(scroll)) row = table->RectForRow(*path);
    else if (auto collection = std::dynamic_pointer_cast<CollectionView>(scroll))
      if (auto attributes = collection->CollectionViewLayout()->LayoutAttributesForItem(*path)) row = attributes->Frame();
    if (row.IsEmpty()) return VerbOutcome::Failure(id + " has no row " + target);
    offset.Y = row.Y();
  }
  Run([&] { scroll->UserScroll(offset); });
  return VerbOutcome{};
}

VerbOutcome Driver::Move(const std::string& from, const std::string& to) {
  auto scene = Scene();
  std::string error;
  auto source = ParsePath(from);
  auto target = ParsePath(to);
  if (!source || !target) return VerbOutcome::Failure("move takes two rows, as r0.1 or 1");
  // The source row must be in the current scene, because its view is what leads to the table. The
  // target row need not be shown.
  const SceneElement* row = scene.Find("r" + source->ToText());
  auto view = row ? row->Target.lock() : nullptr;
  auto table = view ? std::dynamic_pointer_cast<TableView>(ScrollViewOf(view)) : nullptr;
  if (!table) return VerbOutcome::Failure("no table shows row " + from);
  bool moved = false;
  // The table decides whether the move is allowed; its answer comes back through `moved`, which is
  // read after the loop has run.
  Run([&] { moved = table->UserMoveRow(*source, *target); });
  if (!moved) return VerbOutcome::Failure("row " + from + " cannot move to " + to);
  return VerbOutcome{};
}

VerbOutcome Driver::Alert(const std::string& action) {
  auto scene = Scene();
  if (!scene.Alert) return VerbOutcome::Failure("no alert is shown");
  std::string id;
  // A number is taken as an index from 0, so "1" means the element a1, and titles are not
  // compared. An index without an action finds no element and fails below.
  if (auto index = ToInt(action)) id = "a" + std::to_string(*index);
  else
    for (std::size_t i = 0; i < scene.Alert->Actions.size(); ++i)
      if (Lower(scene.Alert->Actions[i]) == Lower(Unquote(action))) id = "a" + std::to_string(i);
  const auto* element = id.empty() ? nullptr : scene.Find(id);
  if (!element) return VerbOutcome::Failure("the alert has no action " + action);
  return TapElement(*element);
}

VerbOutcome Driver::Done() {
  auto scene = Scene();
  for (const auto& element : scene.Elements)
    if (element.Kind == "item" && Lower(element.Title) == "done" && !element.Covered) return TapElement(element);
  return VerbOutcome::Failure("no Done item is shown");
}

VerbOutcome Driver::Back() {
  auto scene = Scene();
  // Elements of the back kind get a full pass first, so a button merely titled Back cannot win by
  // standing earlier in the scene.
  for (const auto& element : scene.Elements)
    if (element.Kind == "back" && !element.Covered) return TapElement(element);
  // A screen that hides the navigation bar shows Back as its own button or
  // toolbar item.
  for (const auto& element : scene.Elements)
    if (!element.Covered && Lower(element.Title) == "back") return TapElement(element);
  return VerbOutcome::Failure("no Back button is shown");
}

VerbOutcome Driver::Rotate(const std::string& orientation) {
  // An unknown name fails before an event is posted, leaving the orientation alone.
  auto value = VerbText::OrientationNamed(orientation);
  if (!value) return VerbOutcome::Failure("rotate to portrait, upside, left, right, faceup or facedown");
  Run([&] { OrientationChange::Perform(*value); });
  return VerbOutcome{};
}

VerbOutcome Driver::Device(const std::string& profile) {
  auto named = DeviceProfile::Named(Lower(profile));
  // The name is checked before the running application is terminated, so a wrong one leaves it
  // untouched.
  if (!named) return VerbOutcome::Failure("the devices are phone, pad and phone-notch");
  Application::Shared().Terminate();
  // Relaunches with the options and clock choice of the last launch and a new profile. Launch
  // stores the result, so the next change starts from it.
  auto settings = settings_;
  settings.Profile = *named;
  Launch(settings);
  return VerbOutcome{};
}

VerbOutcome Driver::Wait(int milliseconds) {
  // Negative times count as zero.
  auto duration = std::chrono::milliseconds(std::max(0, milliseconds));
  // A virtual clock is moved forward by the duration, with no real waiting; a real one is waited
  // out while the loop keeps handling work.
  if (Loop::Main().GetClock().IsVirtual()) {
    Loop::Main().Advance(duration);
  } else {
    auto end = std::chrono::steady_clock::now() + duration;
    // The remaining time is worked out again in each round, so a WaitAndRun that returns early
    // just leads to another round.
    while (std::chrono::steady_clock::now() < end)
      Loop::Main().WaitAndRun(std::chrono::duration_cast<Duration>(end - std::chrono::steady_clock::now()));
  }
  return VerbOutcome{};
}

VerbOutcome Driver::Shot(const std::string& path) {
  auto window = Application::Shared().KeyWindow();
  if (!window) return VerbOutcome::Failure("there is no window");
  // The key window, then the system keyboard's place, then the other
  // windows (the keyboard's: its bar, custom keys and pickers) over it.
  std::vector<std::pair<ImagePtr, Rect>> layers{{ViewSnapshot::Take(*window, 1), window->Frame()}};
  for (const auto& other : Application::Shared().Windows())
    if (other != window && !other->IsDisposed() && !other->Hidden())
      layers.emplace_back(ViewSnapshot::Take(*other, 1), other->Frame());
  std::optional<Rect> systemKeys;
  // A keyboard without a custom input view is drawn as a plain grey area, as the shot holds no
  // picture of its keys.
  if (Keyboard::IsShown() && !Keyboard::ShownInputView()) {
    Rect keys = Keyboard::Frame();
    const double bar = Keyboard::ShownAccessoryView() ? Keyboard::ShownAccessoryView()->Frame().Height() : 0;
    // The accessory bar is cut off the top, since its own window is drawn later: a keyboard at y
    // 280, 260 high with a bar of 44, leaves y 324 and height 216.
    systemKeys = Rect{keys.X(), keys.Y() + bar, keys.Width(), keys.Height() - bar};
  }
  // The captures are copies, so the drawing function does not depend on the locals of this method.
  auto image = Image::Drawn(window->Bounds().Size, true, 1, "shot", [layers, systemKeys](GraphicsContext& context) {
    context.DrawImage(*layers.front().first, layers.front().second);
    if (systemKeys) context.FillRect(*systemKeys, *Color::FromWhite(0.8, 1));
    for (std::size_t i = 1; i < layers.size(); ++i) context.DrawImage(*layers[i].first, layers[i].second);
  });
  auto png = image->ToPng();
  try {
    FileSystem::AtomicWrite(path, std::string(png.begin(), png.end()));
  } catch (const Error& e) {
    return VerbOutcome::Failure(e.what());
  }
  VerbOutcome outcome;
  outcome.Output = "saved " + path + "\n";
  return outcome;
}

// The flag is set after the application has terminated and stays set until the next Launch.
VerbOutcome Driver::Quit() {
  Application::Shared().Terminate();
  quit_ = true;
  return VerbOutcome{};
}

// Separates an optional input id from the text to type. "f1 hello" gives the id f1 and "hello";
// "hello world" stays whole unless "hello" is the id of an input in the scene.
Driver::TypedLine Driver::SplitTyped(const std::string& arguments) const {
  std::string text = Trim(arguments);
  std::string first = text.substr(0, text.find_first_of(" \t"));
  if (first.empty()) return {"", text};
  auto scene = Scene();
  const auto* element = scene.Find(first);
  // A word shaped like an input id counts as one even if the scene lacks it, so that the lookup
  // fails later instead of the text going to the focused input. If the word is the id of another
  // kind of element, it is text.
  if ((element && IsInputKind(element->Kind)) || (!element && LooksLikeInputId(first)))
    return {first, Trim(text.substr(first.size()))};
  return {"", text};
}

// Gives the line as it may be shown in a log: typed text is masked when its input is a secure one.
// Lines with other verbs come back unchanged. The scene and focus are read at the time of the
// call.
std::string Driver::Transcript(const std::string& line) const {
  std::string text = Trim(line);
  std::string verb = text.substr(0, text.find_first_of(" \t"));
  if (Lower(verb) != "type") return line;
  auto typed = SplitTyped(text.substr(verb.size()));
  std::shared_ptr<TextInputView> target = Focused();
  if (!typed.Id.empty()) {
    auto scene = Scene();
    const auto* element = scene.Find(typed.Id);
    target = element ? std::dynamic_pointer_cast<TextInputView>(element->Target.lock()) : nullptr;
  }
  // Without a known input the text is masked as well, because it cannot be ruled out that it is a
  // password. "type f2 abc" then becomes "type f2 ••••".
  if (target && !target->SecureTextEntry()) return line;
  return verb + (typed.Id.empty() ? "" : " " + typed.Id) + " ••••";
}

void Driver::RegisterVerb(const std::string& name, VerbHandler handler, const std::string& arguments,
                          const std::string& summary) {
  // The handler joins the list in DriverVerbs, which Execute searches and VerbNames reads.
  DriverVerbs::Add(DriverVerb{.Name = name, .Arguments = arguments, .Summary = summary, .Run = std::move(handler)});
}

std::vector<std::string> Driver::VerbNames() {
  std::vector<std::string> names;
  for (const auto& verb : DriverVerbs::All()) names.push_back(verb.Name);
  return names;
}

VerbOutcome Driver::Execute(const std::string& line) {
  std::string text = Trim(line);
  std::istringstream in(text);
  std::string verb;
  in >> verb;
  // Handlers get the arguments twice: `rest` keeps inner spaces, which typed text needs, while
  // `words` is split at white space. For "type f1 a  b" the words are f1, a and b, and `rest`
  // still has both spaces. Trimming first puts the verb at position 0, which the substr relies on.
  std::string rest = Trim(text.substr(verb.size()));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  // The verb is matched in lower case, so names have to be registered that way to be found.
  const auto* entry = DriverVerbs::Find(Lower(verb));
  if (!entry) return VerbOutcome::Failure("unknown verb " + verb + " (help lists the verbs)");
  return entry->Run(*this, words, rest);
}

}  // namespace Platform

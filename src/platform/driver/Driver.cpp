#include "platform/driver/Driver.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/CollectionView.h"
#include "platform/CollectionViewLayout.h"
#include "platform/DatePicker.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/ViewSnapshot.h"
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
#include "platform/driver/SceneBuilder.h"

namespace Platform {

namespace {

std::map<std::string, Driver::VerbHandler>& ExtraVerbs() {
  static std::map<std::string, Driver::VerbHandler> verbs;
  return verbs;
}

std::string Lower(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(const std::string& text) {
  auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  auto end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

std::string Unquote(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

std::optional<int> ToInt(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

Point Centre(const Rect& r) { return Point{r.MidX(), r.MidY()}; }

std::shared_ptr<TextInputView> Focused() {
  for (const auto& window : Application::Shared().Windows())
    if (auto input = window->FirstResponder()) return input;
  return nullptr;
}

// The scroll view an element is, or lies in.
std::shared_ptr<ScrollView> ScrollViewOf(const std::shared_ptr<View>& view) {
  for (auto v = view; v; v = v->Superview())
    if (auto scroll = std::dynamic_pointer_cast<ScrollView>(v)) return scroll;
  return nullptr;
}

std::shared_ptr<ScrollView> PagingScrollIn(const std::shared_ptr<View>& view) {
  if (auto scroll = std::dynamic_pointer_cast<ScrollView>(view); scroll && scroll->PagingEnabled()) return scroll;
  for (const auto& sub : view->Subviews())
    if (auto found = PagingScrollIn(sub)) return found;
  return nullptr;
}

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

std::optional<DeviceOrientation> OrientationNamed(const std::string& name) {
  static const std::map<std::string, DeviceOrientation> names{
      {"portrait", DeviceOrientation::Portrait},       {"upside", DeviceOrientation::PortraitUpsideDown},
      {"left", DeviceOrientation::LandscapeLeft},      {"right", DeviceOrientation::LandscapeRight},
      {"faceup", DeviceOrientation::FaceUp},           {"facedown", DeviceOrientation::FaceDown}};
  auto it = names.find(Lower(name));
  if (it == names.end()) return std::nullopt;
  return it->second;
}

}  // namespace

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

void Driver::Run(const std::function<void()>& event) const {
  Loop::Main().Post(event);
  Loop::Main().RunUntilIdle();
}

const SceneElement* Driver::Resolve(const Platform::Scene& scene, const std::string& id, std::string* error) const {
  std::string name = Trim(id);
  bool quoted = name.size() >= 2 && name.front() == '"' && name.back() == '"';
  if (!quoted)
    if (const auto* element = scene.Find(name)) return element;
  auto byTitle = scene.FindByTitle(Unquote(name));
  if (byTitle.size() == 1) return byTitle.front();
  if (byTitle.size() > 1) {
    std::string ids;
    for (const auto* e : byTitle) ids += (ids.empty() ? "" : ", ") + e->Id;
    *error = "\"" + Unquote(name) + "\" is ambiguous: " + ids;
    return nullptr;
  }
  *error = "nothing on screen is named " + name;
  return nullptr;
}

VerbOutcome Driver::TapElement(const SceneElement& element) {
  auto target = element.Target.lock();
  if (!target || target->IsDisposed()) return VerbOutcome::Failure(element.Id + " is gone");
  bool hadAlert = Application::Shared().KeyWindow() && Application::Shared().KeyWindow()->TopPresented();
  TouchOutcome touch;
  Point at = Centre(element.Frame);
  Run([&] { touch = TouchRouter::Tap(at); });
  VerbOutcome outcome;
  if (touch.Receiver) outcome.Receiver = DriverHints::DisplayName(*touch.Receiver);
  if (touch.Hit && !touch.Hit->IsDescendantOf(*target) && !target->IsDescendantOf(*touch.Hit))
    outcome.CoveredBy = DriverHints::DisplayName(*touch.Hit);
  if (!touch.Hit) outcome.CoveredBy = "nothing";
  auto window = Application::Shared().KeyWindow();
  outcome.NewAlert = !hadAlert && window && window->TopPresented();
  return outcome;
}

VerbOutcome Driver::Tap(const std::string& id) {
  auto scene = Scene();
  std::string error;
  const auto* element = Resolve(scene, id, &error);
  if (!element) return VerbOutcome::Failure(error);
  return TapElement(*element);
}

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
  for (Point p : {Point{screen.MaxX() - 5, screen.MaxY() - 5}, Point{5, screen.MaxY() - 5},
                  Point{screen.MaxX() - 5, 25}, Point{5, 25}})
    if (!panel.Contains(p)) return TapAt(p);
  return VerbOutcome::Failure("the popup covers the whole screen");
}

VerbOutcome Driver::Drag(Point from, Point to, int steps) {
  steps = std::max(1, steps);
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i)
    points.push_back(Point{from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps});
  TouchOutcome touch;
  Run([&] { touch = TouchRouter::Drag(points); });
  VerbOutcome outcome;
  if (touch.Receiver) outcome.Receiver = DriverHints::DisplayName(*touch.Receiver);
  else outcome = VerbOutcome::Failure("the drag touched nothing");
  return outcome;
}

VerbOutcome Driver::WithFocus(const std::string& id, const std::function<VerbOutcome()>& then) {
  VerbOutcome outcome;
  if (!id.empty()) {
    outcome = Tap(id);
    if (!outcome.Ok) return outcome;
    // A covered input never took the touch: typing now would land in
    // whatever input had the focus before.
    if (!outcome.CoveredBy.empty()) {
      auto failure = VerbOutcome::Failure(id + " is covered by " + outcome.CoveredBy + "; scroll it into view first");
      failure.CoveredBy = outcome.CoveredBy;
      return failure;
    }
  }
  if (!Focused()) {
    auto failure = VerbOutcome::Failure(id.empty() ? "no input has the focus" : id + " did not take the focus");
    failure.CoveredBy = outcome.CoveredBy;
    return failure;
  }
  auto result = then();
  if (result.Receiver.empty()) result.Receiver = outcome.Receiver;
  return result;
}

VerbOutcome Driver::Type(const std::string& text, const std::string& id) {
  return WithFocus(id, [&] {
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

VerbOutcome Driver::Return() {
  return WithFocus("", [&] {
    Run([&] {
      if (auto input = Focused()) input->UserReturn();
    });
    return VerbOutcome{};
  });
}

VerbOutcome Driver::Accessory(const std::string& title) {
  auto scene = Scene();
  for (const auto& element : scene.Elements)
    if (element.Kind == "accessory" && Lower(element.Title) == Lower(title)) return TapElement(element);
  return VerbOutcome::Failure("the keyboard has no " + title + " item");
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
  auto tryTap = [&]() -> std::optional<VerbOutcome> {
    auto scene = Scene();
    if (const auto* element = scene.Find("k:" + title)) return TapElement(*element);
    return std::nullopt;
  };
  if (auto done = tryTap()) return *done;
  for (const auto& collection : collections) {
    Rect bounds = collection->Bounds();
    Size content = collection->ContentSize();
    bool horizontal = content.Width > bounds.Width();
    double step = horizontal ? bounds.Width() : bounds.Height();
    double end = horizontal ? content.Width - bounds.Width() : content.Height - bounds.Height();
    for (double at = 0; step > 0 && at <= end + step; at += step) {
      Point offset = horizontal ? Point{std::min(at, end), 0} : Point{0, std::min(at, end)};
      Run([&] { collection->UserScroll(offset); });
      if (auto done = tryTap()) return *done;
    }
  }
  return VerbOutcome::Failure("the keyboard has no key " + title);
}

VerbOutcome Driver::Toggle(const std::string& id) { return Tap(id); }

VerbOutcome Driver::Pick(const std::string& id, const std::string& value) {
  auto scene = Scene();
  std::string error;
  const auto* element = Resolve(scene, id, &error);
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
    for (std::size_t i = 0; i < titles.size(); ++i)
      if (Lower(titles[i]) == Lower(value)) row = static_cast<int>(i);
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
  const auto* bar = scene.Find("search");
  if (!bar) return VerbOutcome::Failure("there is no search bar");
  auto outcome = TapElement(*bar);
  if (!outcome.Ok) return outcome;
  return Type(text);
}

VerbOutcome Driver::CancelSearch() {
  auto scene = Scene();
  const auto* cancel = scene.Find("cancelsearch");
  if (!cancel) return VerbOutcome::Failure("the search bar shows no Cancel button");
  return TapElement(*cancel);
}

VerbOutcome Driver::Swipe(const std::string& id, int page) {
  auto scene = Scene();
  std::string error;
  const auto* element = Resolve(scene, id, &error);
  if (!element) return VerbOutcome::Failure(error);
  auto target = element->Target.lock();
  auto scroll = target ? PagingScrollIn(target) : nullptr;
  if (!scroll) scroll = target ? ScrollViewOf(target) : nullptr;
  if (!scroll) return VerbOutcome::Failure(id + " does not scroll");
  Rect bounds = scroll->Bounds();
  bool horizontal = scroll->ContentSize().Width > bounds.Width() || scroll->ContentSize().Height <= bounds.Height();
  Point offset = horizontal ? Point{(page - 1) * bounds.Width(), 0} : Point{0, (page - 1) * bounds.Height()};
  Run([&] { scroll->UserScroll(offset); });
  return VerbOutcome{};
}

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
  const SceneElement* row = scene.Find("r" + source->ToText());
  auto view = row ? row->Target.lock() : nullptr;
  auto table = view ? std::dynamic_pointer_cast<TableView>(ScrollViewOf(view)) : nullptr;
  if (!table) return VerbOutcome::Failure("no table shows row " + from);
  bool moved = false;
  Run([&] { moved = table->UserMoveRow(*source, *target); });
  if (!moved) return VerbOutcome::Failure("row " + from + " cannot move to " + to);
  return VerbOutcome{};
}

VerbOutcome Driver::Alert(const std::string& action) {
  auto scene = Scene();
  if (!scene.Alert) return VerbOutcome::Failure("no alert is shown");
  std::string id;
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
  for (const auto& element : scene.Elements)
    if (element.Kind == "back" && !element.Covered) return TapElement(element);
  return VerbOutcome::Failure("no Back button is shown");
}

VerbOutcome Driver::Rotate(const std::string& orientation) {
  auto value = OrientationNamed(orientation);
  if (!value) return VerbOutcome::Failure("rotate to portrait, upside, left, right, faceup or facedown");
  Run([&] { OrientationChange::Perform(*value); });
  return VerbOutcome{};
}

VerbOutcome Driver::Device(const std::string& profile) {
  auto named = DeviceProfile::Named(Lower(profile));
  if (!named) return VerbOutcome::Failure("the devices are phone, pad and phone-notch");
  Application::Shared().Terminate();
  auto settings = settings_;
  settings.Profile = *named;
  Launch(settings);
  return VerbOutcome{};
}

VerbOutcome Driver::Wait(int milliseconds) {
  auto duration = std::chrono::milliseconds(std::max(0, milliseconds));
  if (Loop::Main().GetClock().IsVirtual()) {
    Loop::Main().Advance(duration);
  } else {
    auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end)
      Loop::Main().WaitAndRun(std::chrono::duration_cast<Duration>(end - std::chrono::steady_clock::now()));
  }
  return VerbOutcome{};
}

VerbOutcome Driver::Shot(const std::string& path) {
  auto window = Application::Shared().KeyWindow();
  if (!window) return VerbOutcome::Failure("there is no window");
  auto image = ViewSnapshot::Take(*window, 1);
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

VerbOutcome Driver::Quit() {
  Application::Shared().Terminate();
  quit_ = true;
  return VerbOutcome{};
}

std::string Driver::Transcript(const std::string& line) const {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  if (Lower(verb) != "type") return line;
  std::string first;
  in >> first;
  std::shared_ptr<TextInputView> target = Focused();
  std::string shown = verb;
  if (!first.empty()) {
    auto scene = Scene();
    if (const auto* e = scene.Find(first); e && (e->Kind == "input" || e->Kind == "form" || e->Kind == "search")) {
      target = std::dynamic_pointer_cast<TextInputView>(e->Target.lock());
      shown += " " + first;
    }
  }
  if (!target || !target->SecureTextEntry()) return line;
  return shown + " ••••";
}

void Driver::RegisterVerb(const std::string& name, VerbHandler handler) { ExtraVerbs()[name] = std::move(handler); }

std::vector<std::string> Driver::VerbNames() {
  std::vector<std::string> names{"tap",  "outside", "drag",   "type",  "clear",  "return", "next",   "prev",
                                 "hide", "row",     "key",    "toggle", "pick",  "search", "cancelsearch",
                                 "swipe", "scroll", "move",   "alert", "done",   "back",   "rotate", "device",
                                 "wait", "render",  "tree",   "scene", "shot",  "quit"};
  for (const auto& [name, handler] : ExtraVerbs()) names.push_back(name);
  return names;
}

VerbOutcome Driver::Execute(const std::string& line) {
  std::string text = Trim(line);
  std::istringstream in(text);
  std::string verb;
  in >> verb;
  std::string rest = Trim(text.substr(verb.size()));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  auto need = [&](std::size_t n) { return words.size() >= n; };
  verb = Lower(verb);
  if (verb == "tap") {
    if (words.size() == 2 && ToInt(words[0]) && ToInt(words[1]))
      return TapAt(Point{static_cast<double>(*ToInt(words[0])), static_cast<double>(*ToInt(words[1]))});
    if (rest.empty()) return VerbOutcome::Failure("tap what?");
    return Tap(rest);
  }
  if (verb == "outside") return Outside();
  if (verb == "drag") {
    if (!need(4)) return VerbOutcome::Failure("drag x1 y1 x2 y2 [steps]");
    std::vector<int> n;
    for (const auto& w : words)
      if (auto v = ToInt(w)) n.push_back(*v);
      else return VerbOutcome::Failure("drag takes numbers");
    return Drag(Point{double(n[0]), double(n[1])}, Point{double(n[2]), double(n[3])}, n.size() > 4 ? n[4] : 4);
  }
  if (verb == "type" || verb == "clear") {
    std::string id;
    std::string body = rest;
    if (!words.empty()) {
      auto scene = Scene();
      if (const auto* e = scene.Find(words[0]); e && (e->Kind == "input" || e->Kind == "form" || e->Kind == "search")) {
        id = words[0];
        body = Trim(rest.substr(words[0].size()));
      }
    }
    if (verb == "clear") return Clear(id);
    return Type(Unquote(body), id);
  }
  if (verb == "return") return Return();
  if (verb == "next" || verb == "prev" || verb == "hide" || verb == "row") return Accessory(verb);
  if (verb == "key") return rest.empty() ? VerbOutcome::Failure("key which?") : Key(Unquote(rest));
  if (verb == "toggle") return rest.empty() ? VerbOutcome::Failure("toggle what?") : Toggle(rest);
  if (verb == "pick") {
    if (!need(2)) return VerbOutcome::Failure("pick <id> <value>");
    return Pick(words[0], Unquote(Trim(rest.substr(words[0].size()))));
  }
  if (verb == "search") return Search(Unquote(rest));
  if (verb == "cancelsearch") return CancelSearch();
  if (verb == "swipe") {
    if (!need(2) || !ToInt(words[1])) return VerbOutcome::Failure("swipe <id> <page>");
    return Swipe(words[0], *ToInt(words[1]));
  }
  if (verb == "scroll") return need(2) ? Scroll(words[0], words[1]) : VerbOutcome::Failure("scroll <id> <row|yN|xN>");
  if (verb == "move") return need(2) ? Move(words[0], words[1]) : VerbOutcome::Failure("move <from> <to>");
  if (verb == "alert") return rest.empty() ? VerbOutcome::Failure("alert <index or title>") : Alert(rest);
  if (verb == "done") return Done();
  if (verb == "back") return Back();
  if (verb == "rotate") return need(1) ? Rotate(words[0]) : VerbOutcome::Failure("rotate <orientation>");
  if (verb == "device") return need(1) ? Device(words[0]) : VerbOutcome::Failure("device <phone|pad|phone-notch>");
  if (verb == "wait") {
    auto ms = need(1) ? ToInt(words[0]) : std::nullopt;
    return ms ? Wait(*ms) : VerbOutcome::Failure("wait <milliseconds>");
  }
  if (verb == "render") return VerbOutcome{};
  if (verb == "tree") {
    VerbOutcome outcome;
    outcome.Output = SceneBuilder::Tree();
    return outcome;
  }
  if (verb == "scene") {
    VerbOutcome outcome;
    outcome.Output = Scene().ToJson().dump(2) + "\n";
    return outcome;
  }
  if (verb == "shot") return need(1) ? Shot(Unquote(rest)) : VerbOutcome::Failure("shot <file.png>");
  if (verb == "quit") return Quit();
  if (auto it = ExtraVerbs().find(verb); it != ExtraVerbs().end()) return it->second(*this, words, rest);
  return VerbOutcome::Failure("unknown verb " + verb);
}

}  // namespace Platform

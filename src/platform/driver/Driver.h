// The driver: launches the application on the platform layer, shows what is
// on screen and acts as a user would. Each verb is one event posted to the
// main queue, followed by RunUntilIdle; it acts only through the platform's
// entry points (touches through hit testing, user edits, picks, scrolls,
// alert actions), so what it reaches is what a user would reach. A tap on a
// covered element is delivered to what covers it, and the outcome says so.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Geometry.h"
#include "platform/driver/Scene.h"

namespace Platform {

struct VerbOutcome {
  bool Ok = true;
  std::string Error;
  // What took the touch (its display name), and what covered the named
  // element when the touch went elsewhere.
  std::string Receiver;
  std::string CoveredBy;
  bool NewAlert = false;
  // Text the verb shows (render, tree, scene).
  std::string Output;

  static VerbOutcome Failure(std::string message) {
    VerbOutcome outcome;
    outcome.Ok = false;
    outcome.Error = std::move(message);
    return outcome;
  }
};

struct LaunchSettings {
  DeviceProfile Profile = DeviceProfile::Phone();
  LaunchOptions Options;
  bool VirtualClock = true;
};

class Driver {
 public:
  using VerbHandler = std::function<VerbOutcome(Driver& driver, const std::vector<std::string>& words,
                                                const std::string& rest)>;

  // Resets the platform and launches the application.
  void Launch(const LaunchSettings& settings);
  const LaunchSettings& Settings() const { return settings_; }

  // A fresh walk of what is on screen.
  Platform::Scene Scene() const;
  std::string Render() const;

  VerbOutcome Tap(const std::string& id);
  VerbOutcome TapAt(Point screenPoint);
  VerbOutcome Outside();
  VerbOutcome Drag(Point from, Point to, int steps = 4);
  // Focuses the input first when an id is given, then one user edit per
  // code point into the first responder.
  VerbOutcome Type(const std::string& text, const std::string& id = "");
  VerbOutcome Clear(const std::string& id = "");
  VerbOutcome Return();
  // Taps the accessory toolbar item with that title (next, prev, hide, row).
  VerbOutcome Accessory(const std::string& title);
  // Taps a key of the custom input view, scrolling its keys into view first.
  VerbOutcome Key(const std::string& title);
  VerbOutcome Toggle(const std::string& id);
  // A picker input: the row by title or index; a date input: the date
  // (yyyy-mm-dd[ hh:mm]); the page picker: that page.
  VerbOutcome Pick(const std::string& id, const std::string& value);
  VerbOutcome Search(const std::string& text);
  VerbOutcome CancelSearch();
  // A user drag of the scroll view to a page (1 first).
  VerbOutcome Swipe(const std::string& id, int page);
  // A user drag to a row or item index ("3", "1.2") or to an offset
  // ("y120", "x300").
  VerbOutcome Scroll(const std::string& id, const std::string& target);
  VerbOutcome Move(const std::string& from, const std::string& to);
  // Presses an alert action by index or title.
  VerbOutcome Alert(const std::string& action);
  VerbOutcome Done();
  VerbOutcome Back();
  VerbOutcome Rotate(const std::string& orientation);
  // WillTerminate, a reset, and a relaunch with that profile on the same
  // sandbox and settings.
  VerbOutcome Device(const std::string& profile);
  VerbOutcome Wait(int milliseconds);
  // Saves a picture of the key window (scale 1) as PNG.
  VerbOutcome Shot(const std::string& path);
  VerbOutcome Quit();
  bool QuitRequested() const { return quit_; }

  // One line of the terminal: a verb and its arguments (DriverVerbs).
  VerbOutcome Execute(const std::string& line);
  // The line as a transcript may show it: the text of `type` is masked
  // when it goes to a secure input or to no input the driver can name.
  std::string Transcript(const std::string& line) const;
  // Kits add verbs (mail, web, ...); `help` lists them with the rest.
  static void RegisterVerb(const std::string& name, VerbHandler handler, const std::string& arguments = "",
                           const std::string& summary = "");
  static std::vector<std::string> VerbNames();

  // The arguments of `type` and `clear`: the id they start with when it
  // names an input on screen (else none), and the text after it.
  struct TypedLine {
    std::string Id;
    std::string Text;
  };
  TypedLine SplitTyped(const std::string& arguments) const;

  // Runs `event` as one turn of the main queue, then runs until idle. When
  // the turn leaves work waiting on another thread (a network request),
  // the waiting handler runs once first, so the screen can show the wait.
  void Run(const std::function<void()>& event) const;
  void SetWaitingHandler(std::function<void()> handler) { waiting_ = std::move(handler); }
  // The element an id (or a title in quotes) names; a clear error else.
  const SceneElement* Resolve(const Platform::Scene& scene, const std::string& id, std::string* error) const;

 private:
  VerbOutcome TapElement(const SceneElement& element);
  VerbOutcome WithFocus(const std::string& id, const std::function<VerbOutcome()>& then);
  // Drags the scroll views around a hidden element until a touch at its
  // centre reaches it, as a finger would; false when none can.
  bool ScrollIntoView(const SceneElement& element);
  // Resolve, and when nothing shown has the name, the shown tables dragged
  // through from the top until a row of that name shows; `scene` is then
  // the scene it shows in.
  const SceneElement* Reveal(Platform::Scene& scene, const std::string& id, std::string* error);

  LaunchSettings settings_;
  bool quit_ = false;
  std::function<void()> waiting_;
};

}  // namespace Platform

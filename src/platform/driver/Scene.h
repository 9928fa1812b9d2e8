// What is on screen, as the driver sees it: a structured snapshot that tests
// assert on, the addressable elements with their ids, and the text render.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Value.h"

namespace Platform {

class View;

// One addressable thing: a bar or toolbar item, a row, a form editor, a
// button, an alert action, ...
struct SceneElement {
  std::string Id;
  // "item", "back", "toolbar", "search", "search-cancel", "row", "detail",
  // "tile", "menu", "tab", "tab-close", "form", "button", "switch", "input",
  // "alert-action", "key", "accessory", "page-picker", "picker".
  std::string Kind;
  std::string Title;
  bool Covered = false;  // under a popup or a presentation
  Rect Frame;            // screen coordinates
  std::weak_ptr<View> Target;
};

struct SceneGridRow {
  int Index = 0;
  std::vector<std::string> Cells;
  bool Selected = false;
  bool HasDetail = false;
};

struct SceneItem {
  std::string Id;
  std::string Title;
  std::string Image;
  bool Selected = false;
};

struct SceneFormRow {
  std::string Id;  // f<n> for editors, r<s.r> otherwise
  int Section = 0;
  std::string Caption;
  // "text", "secure", "switch", "label", "text-view", "none".
  std::string Kind;
  // Secure values are masked.
  std::string Value;
  std::string Placeholder;
  std::string Hint;       // "numbers", "ascii", "date", "picker", "custom"
  std::string ReturnKey;  // "Next", "Done" or ""
  bool Focused = false;
  bool Enabled = true;
  bool Disclosure = false;
  bool Selected = false;
  bool Movable = false;
  // A label editor drawn dimmed: a mark (NULL), not a value.
  bool Dimmed = false;
  // The id of the button beside the editor (a row's own action), or "".
  std::string Button;
};

// One screen: a navigation controller's bar, content and toolbar, or a
// plain controller's view.
struct SceneScreen {
  std::string Title;
  std::string LeftItem;   // "Back", a system name or a title; "" for none
  std::string RightItem;
  std::vector<SceneItem> Toolbar;
  bool HasSearch = false;
  std::string SearchText;
  bool SearchFocused = false;
  bool SearchCancelShown = false;
  std::vector<std::string> GridHeader;
  std::vector<SceneGridRow> GridRows;
  std::vector<SceneItem> Items;  // tiles, menu entries, tabs
  std::vector<std::string> SectionHeaders;
  std::vector<SceneFormRow> FormRows;
  std::vector<std::string> Texts;  // labels, buttons and other texts in reading order
  std::optional<std::string> Page;  // "2/5" of a page picker
  bool Busy = false;
  // The web view's line: address, title, loading, back and forward.
  std::string Web;
  std::vector<std::string> Lines;
};

struct ScenePopup {
  Rect Frame;
  std::string Over;  // the title of the screen under it
  SceneScreen Content;
};

struct SceneAlert {
  std::string Title;
  std::string Message;
  std::vector<std::string> Actions;
  std::vector<bool> Cancel;
  std::optional<std::string> Field;  // an embedded text input's text
};

struct Scene {
  SceneScreen Main;
  bool MainCovered = false;
  std::vector<ScenePopup> Popups;  // topmost first
  std::optional<SceneAlert> Alert;
  std::optional<SceneScreen> Presented;  // a presented screen other than an alert
  std::size_t QueuedPresentations = 0;
  std::string FirstResponder;  // the element id of the focused input, or ""
  std::string Keyboard;        // "" when hidden; "system", "system (numbers)", "custom", "picker", "date"
  double KeyboardHeight = 0;
  std::vector<std::string> AccessoryItems;
  // The interface orientation in the words of `rotate` (portrait, left, ...).
  std::string Orientation;
  std::vector<std::string> OpenedUrls;
  std::vector<SceneElement> Elements;
  std::vector<std::string> Lines;

  std::string Render() const;
  // The structured snapshot as JSON (the `scene` verb).
  Value ToJson() const;
  // Elements by id (exact, else ignoring case), or by title ignoring case.
  const SceneElement* Find(const std::string& id) const;
  std::vector<const SceneElement*> FindByTitle(const std::string& title) const;
  // The frontmost screen: the top popup's content, else the presented
  // screen, else the main one.
  const SceneScreen& Front() const;
};

}  // namespace Platform

/*
 * Reads a finished scene: turns it into text or JSON and finds elements in it by id or by title.
 * None of these methods changes the scene, and the elements and screens they return point into it,
 * so the scene must outlive them. Popups, the presented screen and the main screen share one JSON
 * form.
 */
#include "platform/driver/Scene.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/driver/VerbText.h"

namespace Platform {

namespace {
std::string Lower(const std::string& text) { return VerbText::Lower(text); }

// Title, bar items, toolbar and busy state are written for every screen; the other keys appear
// when there is something to show, so a reader must allow for their absence.
Value ScreenJson(const SceneScreen& s) {
  Value grid = Value::array();
  for (const auto& row : s.GridRows)
    grid.push_back({{"Index", row.Index}, {"Cells", row.Cells}, {"Selected", row.Selected}, {"HasDetail", row.HasDetail}});
  Value items = Value::array();
  for (const auto& item : s.Items)
    items.push_back({{"Id", item.Id}, {"Title", item.Title}, {"Image", item.Image}, {"Selected", item.Selected}});
  Value toolbar = Value::array();
  for (const auto& item : s.Toolbar) toolbar.push_back({{"Id", item.Id}, {"Title", item.Title}});
  Value form = Value::array();
  for (const auto& row : s.FormRows)
    form.push_back({{"Id", row.Id},           {"Section", row.Section},     {"Caption", row.Caption},
                    {"Kind", row.Kind},       {"Value", row.Value},         {"Placeholder", row.Placeholder},
                    {"Hint", row.Hint},       {"ReturnKey", row.ReturnKey}, {"Focused", row.Focused},
                    {"Enabled", row.Enabled}, {"Disclosure", row.Disclosure}, {"Selected", row.Selected},
                    {"Movable", row.Movable}, {"Dimmed", row.Dimmed}});
  Value json = {{"Title", s.Title},
                {"LeftItem", s.LeftItem},
                {"RightItem", s.RightItem},
                {"Toolbar", toolbar},
                {"Busy", s.Busy}};
  // Depends on the bar's presence and not on its text, so an empty search still shows up.
  if (s.HasSearch)
    json["Search"] = {{"Text", s.SearchText}, {"Focused", s.SearchFocused}, {"CancelShown", s.SearchCancelShown}};
  // Either part brings both keys: a grid with a header and no rows gives an empty GridRows array.
  if (!s.GridHeader.empty() || !s.GridRows.empty()) {
    json["GridHeader"] = s.GridHeader;
    json["GridRows"] = grid;
  }
  if (!s.Items.empty()) json["Items"] = items;
  // Section headers are written along with rows, so a form without rows leaves out both keys.
  if (!s.FormRows.empty()) {
    json["SectionHeaders"] = s.SectionHeaders;
    json["FormRows"] = form;
  }
  if (!s.Texts.empty()) json["Texts"] = s.Texts;
  if (s.Page) json["Page"] = *s.Page;
  return json;
}
}  // namespace

std::string Scene::Render() const {
  std::string text;
  for (const auto& line : Lines) text += line + "\n";
  return text;
}

Value Scene::ToJson() const {
  Value json = {{"Main", ScreenJson(Main)}, {"MainCovered", MainCovered}};
  // Starting from an explicit array makes an empty list come out as [] and not null.
  Value popups = Value::array();
  for (const auto& popup : Popups)
    popups.push_back({{"Frame", {popup.Frame.X(), popup.Frame.Y(), popup.Frame.Width(), popup.Frame.Height()}},
                      {"Over", popup.Over},
                      {"Content", ScreenJson(popup.Content)}});
  json["Popups"] = popups;
  if (Alert) {
    json["Alert"] = {{"Title", Alert->Title}, {"Message", Alert->Message}, {"Actions", Alert->Actions},
                     {"Cancel", Alert->Cancel}};
    // Field is added when the alert has one, so its absence differs from an empty text.
    if (Alert->Field) json["Alert"]["Field"] = *Alert->Field;
  }
  if (Presented) json["Presented"] = ScreenJson(*Presented);
  json["QueuedPresentations"] = QueuedPresentations;
  json["FirstResponder"] = FirstResponder;
  json["Keyboard"] = Keyboard;
  json["KeyboardHeight"] = KeyboardHeight;
  json["AccessoryItems"] = AccessoryItems;
  json["Orientation"] = Orientation;
  json["OpenedUrls"] = OpenedUrls;
  Value elements = Value::array();
  for (const auto& e : Elements) elements.push_back({{"Id", e.Id}, {"Kind", e.Kind}, {"Title", e.Title}, {"Covered", e.Covered}});
  json["Elements"] = elements;
  return json;
}

// Spaces in the asked id count as the underscores ids carry in their place.
const SceneElement* Scene::Find(const std::string& asked) const {
  const std::string id = VerbText::OneWordId(asked);
  // An exact match anywhere beats one that differs in case: with "A1" before "a1", asking for "a1"
  // finds the second. The looser pass below takes the first match in element order. Covered
  // elements are found too.
  for (const auto& e : Elements)
    if (e.Id == id) return &e;
  std::string lower = Lower(id);
  for (const auto& e : Elements)
    if (Lower(e.Id) == lower) return &e;
  return nullptr;
}

// Ignores case and may return several elements, leaving the choice to the caller. Untitled
// elements never match, even for an empty title. Of two "Save" elements with one covered, the
// other alone is returned; if both are covered, both are.
std::vector<const SceneElement*> Scene::FindByTitle(const std::string& title) const {
  std::vector<const SceneElement*> found;
  std::string lower = Lower(title);
  for (const auto& e : Elements)
    if (!e.Title.empty() && Lower(e.Title) == lower) found.push_back(&e);
  // Elements not covered win over covered ones of the same title.
  if (found.size() > 1 && std::any_of(found.begin(), found.end(), [](const auto* e) { return !e->Covered; }))
    std::erase_if(found, [](const auto* e) { return e->Covered; });
  return found;
}

// Popups come before a presented screen, and that before the main one. With several popups the
// first in the list is taken.
const SceneScreen& Scene::Front() const {
  if (!Popups.empty()) return Popups.front().Content;
  if (Presented) return *Presented;
  return Main;
}

}  // namespace Platform

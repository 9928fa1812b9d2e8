// Optional hints app classes register for the driver, by registered type
// name: a display name, a role and an id prefix. Without hints the driver
// still works, only with plainer names.
//
// Roles the driver knows:
//   "popup"       an overlay view whose content is a screen of its own;
//   "menu"        a collection of menu entries (m<i>);
//   "tabs"        a tab strip (tab<i>, x<i> for close buttons);
//   "tab-add"     the button that adds a tab (tab+);
//   "keys"        a collection of key buttons (k:<title>);
//   "page-picker" a paged picker shown as [page i/n] (pp).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

class Object;

struct DriverHint {
  std::string DisplayName;
  std::string Role;
  std::string IdPrefix;
};

class DriverHints {
 public:
  static void Register(const std::string& typeName, DriverHint hint);
  // The hint of the object's registered type or of its nearest base type.
  static const DriverHint* For(const Object& object);
  static std::string Role(const Object& object);
  // The hint's name, else the registered type name, else the C++ class name.
  static std::string DisplayName(const Object& object);
  // The title of the keyboard bar's item that a bar verb (next, prev,
  // hide, row) taps when the item does not carry the verb's name (an icon
  // named "Keyboard" that hides the keyboard).
  static void RegisterAccessory(const std::string& verb, const std::string& title);
  static std::vector<std::string> AccessoryTitles(const std::string& verb);
  // Whether a screen (a view controller) holds changes that leaving it
  // would drop: the terminal reports them when its input ends.
  static void RegisterUnsavedCheck(std::function<bool(const Object&)> check);
  static bool HasUnsavedChanges(const Object& screen);
  static void Clear();
};

}  // namespace Platform

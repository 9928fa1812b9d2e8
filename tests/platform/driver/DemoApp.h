// A small platform-only application for the driver's tests: a grid of
// people with a search bar and a toolbar, a form per person (text, number,
// secret and switch rows with a keyboard accessory), alerts, a pushed
// screen on the phone and a popup overlay on the pad.
#pragma once

#include <string>
#include <vector>

namespace Platform {
class TypeRegistry;
}

namespace DemoApp {

struct Person {
  int Id = 0;
  std::string Name;
  std::string City;
  int Age = 0;
  std::string Pin;
  bool Active = false;
};

// The people of the running demo (reset by each launch).
std::vector<Person>& People();

// What the menu demo's entries and close buttons reported, in order.
std::vector<std::string>& ChosenEntries();

// Registers "DemoDelegate", "InputDemoDelegate" and "MenuDemoDelegate".
void RegisterTypes(Platform::TypeRegistry& registry);

}  // namespace DemoApp

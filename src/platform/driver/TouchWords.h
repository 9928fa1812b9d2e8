// What a touch landed on, in the words a user would use: "the busy
// indicator", "the button \"Save\"", "the area around \"Edit Bridge\"".
// The driver says this when a touch went elsewhere than the named element;
// the class names of internal views mean nothing to the person at the
// terminal.
#pragma once

#include <string>

namespace Platform {

class View;

class TouchWords {
 public:
  static std::string Describe(View& view);
  // A button's name: its title, else its accessibility label; empty when it
  // has neither (its image name is never shown) or is no button.
  static std::string ControlName(const View& view);
};

}  // namespace Platform

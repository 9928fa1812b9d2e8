// One open tab of a tab host: its title, a unique id, and its screen.
#pragma once

#include <memory>
#include <string>

namespace QuarnLib {

class TabScreenController;

struct TabEntry {
  std::string Title;
  // A new unique identifier's text.
  std::string Id;
  std::shared_ptr<TabScreenController> Screen;
};

using TabEntryPtr = std::shared_ptr<TabEntry>;

}  // namespace QuarnLib

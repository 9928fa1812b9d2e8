// The add button of a tab host's strip: a plain button, its own type so the
// driver can name it.
#pragma once

#include "platform/Button.h"

namespace QuarnLib {

class TabAddButton : public Platform::Button {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_View_TabAddButton";
  using Platform::Button::Button;
};

}  // namespace QuarnLib

// A bar appearance object (navigation bars and toolbars): recorded only.
#pragma once

#include <memory>

#include "platform/BarButtonItem.h"

namespace Platform {

struct BarAppearance {
  ColorPtr BackgroundColor;
  TextAttributes TitleAttributes;
};

}  // namespace Platform

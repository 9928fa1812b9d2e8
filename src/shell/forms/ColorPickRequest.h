// What the form's colour rows hand the colour picker screen when they
// create it by its registered name: the colour to start from, the title,
// and what to run with the picker's colour when the user confirms or
// cancels. The picker screen registers an argument factory that takes it.
#pragma once

#include <functional>
#include <string>

#include "platform/Object.h"
#include "platform/graphics/Color.h"

namespace QuarnLib {

class ColorPickRequest : public Platform::Object {
 public:
  // The registered name of the colour picker screen.
  static constexpr const char* PickerTypeName = "QuarnLib_ColorPicker_ColorPickerViewController";

  Platform::ColorPtr InitialColor;
  std::string Title;
  std::function<void(const Platform::ColorPtr& color)> Done;
  std::function<void(const Platform::ColorPtr& color)> Cancel;
};

}  // namespace QuarnLib

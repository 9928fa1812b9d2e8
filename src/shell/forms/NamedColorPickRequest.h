// What a form's named-colour row hands the named-colour choice screen when
// it creates it by its registered name: the callback that receives the
// chosen entry. The screen registers an argument factory that takes it; the
// row then gives it the colour-pick node.
#pragma once

#include <functional>
#include <memory>

#include "platform/Object.h"

namespace QuarnLib {

class ColorOption;

class NamedColorPickRequest : public Platform::Object {
 public:
  // The registered name of the named-colour choice screen.
  static constexpr const char* ScreenTypeName = "ColorScreenController";

  std::function<void(const std::shared_ptr<ColorOption>& entry)> Callback;
};

}  // namespace QuarnLib

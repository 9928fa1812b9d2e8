// The form of one stored colour: its name, and its value through the colour
// picker. A picked colour also renames the colour after the nearest known
// colour name.
#pragma once

#include <memory>

#include "platform/graphics/Color.h"
#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class ColorDetailScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "ColorDetailScreenController";
  static constexpr double Width = 300;

  explicit ColorDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);

  bool Validate(const std::shared_ptr<Platform::Object>& item) override;
  // The name becomes the nearest colour name, shown in its row at once.
  void OnColorPicked(const Platform::Color& colour);
  Platform::Size PreferredSize() override;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib

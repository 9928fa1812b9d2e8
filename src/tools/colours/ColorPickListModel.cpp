/*
 * Passes the colour of an opened row to the choice screen's callback, and does nothing on another
 * kind of screen, for a row without a colour or with an empty callback; the rest is inherited.
 */
#include "tools/colours/ColorPickListModel.h"

#include "model/store/ColorOption.h"
#include "platform/TypeRegistry.h"
#include "tools/colours/ColorScreenController.h"

namespace QuarnLib {

void ColorPickListModel::OnRowSelected(int index) {
  auto screen = std::dynamic_pointer_cast<ColorScreenController>(Screen());
  auto option = OptionAt(index);
  if (screen && option && screen->Callback()) screen->Callback()(option);
}

void ColorPickListModel::Register(Platform::TypeRegistry& registry) {
  registry.Register<ColorPickListModel>(TypeName, ColorOptionListModel::TypeName).WithFactory([] {
    return std::make_shared<ColorPickListModel>();
  });
}

}  // namespace QuarnLib

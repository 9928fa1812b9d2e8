// The named colours as a choice: the same lists, but opening a row hands
// the colour to the choice screen's callback instead of opening a form.
#pragma once

#include "tools/colours/ColorOptionListModel.h"

namespace QuarnLib {

class ColorPickListModel : public ColorOptionListModel {
 public:
  static constexpr const char* TypeName = "ColorPickListModel";

  // The colour goes to the ColorScreenController's callback (nothing when
  // there is none); no screen opens.
  void OnRowSelected(int index) override;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib

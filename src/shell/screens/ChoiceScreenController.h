// A grid whose rows are choices handed back to whoever opened it (a form's
// option list, a named colour). A row's open button, labelled Choose, takes
// its choice through the model's row pick; a tap on the row only highlights
// it, and Back, from the navigation bar or the toolbar, takes a highlighted
// choice rather than drop it.
#pragma once

#include <string>

#include "shell/screens/MainGridScreenController.h"

namespace QuarnLib {

class ChoiceScreenController : public MainGridScreenController {
 public:
  // The highlighted choice, when there is one, is taken (its pick closes
  // the screen); else the screen closes.
  void Leave() override;

 protected:
  void AfterViewDidLoad() override;
  std::string RowButtonLabel() const override;
};

}  // namespace QuarnLib

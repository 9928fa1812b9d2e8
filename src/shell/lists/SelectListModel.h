// The model of the select screen: one choice per title (keyed by the
// screen's keys, else carrying its selected value); picking a row calls the
// screen's callback with the row's title and its index among the titles
// (also under a search). Its commands forward to
// the select screen: refresh reads the titles again (4), clear empties the
// search (29), open picks the selected row (16), the layout toggle shows the
// other layout (28), and the keyboard command ends the search typing (21).
// The page command (7) does nothing: a selection list has one page.
#pragma once

#include <memory>

#include "shell/lists/ChoiceListModel.h"

namespace QuarnLib {

class SelectScreenController;

class SelectListModel : public ChoiceListModel {
 public:
  static constexpr const char* TypeName = "SelectListModel";

  // The model's screen as a select screen (InvalidCast for another screen).
  std::shared_ptr<SelectScreenController> SelectScreen() const;
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // Picks the row.
  void OnRowSelected(int index) override;
  void PickRow(int index);

  void OnCode4() override;
  void OnCode29() override;
  void OnCode16() override;
  void OnCode28(const ObjectPtr& sender) override;
  void OnCode21() override;
};

}  // namespace QuarnLib

// The model of the select screen: one choice per title (keyed by the
// screen's keys, else carrying its selected value); picking a row calls the
// screen's callback with the row's title and index.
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
};

}  // namespace QuarnLib

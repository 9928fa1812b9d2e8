// What the table-data forms share: a picker row over texts, the condition
// forms' one required-fields message and width, and the registration.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "shell/forms/DetailItem.h"
#include "shell/screens/BaseScreenController.h"

namespace QuarnLib {

class TableDataForms {
 public:
  static constexpr double FormWidth = 450;

  // A select-list row over the texts, each shown as itself.
  static DetailItemPtr PickerRow(const std::string& key, const std::string& title,
                                 const std::vector<std::string>& options);
  // A text the form needs, and the caption of its row.
  struct Required {
    const std::optional<std::string>* Text;
    std::string Caption;
  };
  // False, after a message naming the empty ones, when any text is empty.
  static bool AllFilled(const std::vector<Required>& texts);

  template <class Form>
  static void Register(Platform::TypeRegistry& registry) {
    registry.Register<Form>(Form::TypeName, "DetailScreenController")
        .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
          return std::make_shared<Form>(Platform::CheckedCast<BaseScreenController>(owner));
        });
  }
};

}  // namespace QuarnLib

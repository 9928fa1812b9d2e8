// Registers one kind's saved-connection list model and form under their
// type names: the list with a plain factory, the form with its owner screen.
#pragma once

#include <memory>

#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/lists/ConnectionListBase.h"
#include "shell/screens/BaseScreenController.h"

namespace QuarnLib {

template <class ListModel, class Form>
void RegisterSavedConnectionTypes(Platform::TypeRegistry& registry) {
  registry.Register<ListModel>(ListModel::TypeName, ConnectionListBase::TypeName).WithFactory([] {
    return std::make_shared<ListModel>();
  });
  registry.Register<Form>(Form::TypeName, DetailScreenController::TypeName)
      .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
        return std::make_shared<Form>(Platform::CheckedCast<BaseScreenController>(owner));
      });
}

}  // namespace QuarnLib

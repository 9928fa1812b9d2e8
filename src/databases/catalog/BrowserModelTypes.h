// Registers a kind's database browser model under its type name, as a list
// model made with a plain factory.
#pragma once

#include <memory>

#include "platform/TypeRegistry.h"
#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

template <class BrowserModel>
void RegisterBrowserModel(Platform::TypeRegistry& registry) {
  registry.Register<BrowserModel>(BrowserModel::TypeName, BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<BrowserModel>();
  });
}

}  // namespace QuarnLib

// Registers one kind's table designer: its columns model (with the method
// that answers the design query's parameters), its screen with the shared
// interface, and its column form, made with the designer screen as owner.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "databases/designer/ColumnDetailScreenController.h"
#include "databases/designer/TableAddEditScreenController.h"
#include "databases/designer/TableColumnsModel.h"
#include "model/protocol/DictionaryProtocol.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"

namespace QuarnLib {

// The column form's view of a designer model of `kind`.
ColumnFormSource DesignerFormSource(const TableDesignKind& kind);

template <class Model, class Screen, class Form>
void RegisterTableDesigner(Platform::TypeRegistry& registry) {
  registry.Register<Model>(Model::TypeName, BaseListModel::TypeName)
      .WithFactory([] { return std::make_shared<Model>(); })
      .WithMethod(std::string(DictionaryProtocol::Methods::DesignParameters), 0,
                  [](Platform::Object& self, const std::vector<Platform::Value>&) {
                    Platform::Value list = Platform::Value::array();
                    for (auto& value : static_cast<Model&>(self).GetQueryParameters()) list.push_back(value);
                    return list;
                  });
  TableAddEditScreenController::Register<Screen>(registry, Screen::TypeName, Model::DesignKind());
  registry.Register<Form>(Form::TypeName, DetailScreenController::TypeName)
      .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
        return std::make_shared<Form>(Platform::CheckedCast<BaseScreenController>(owner));
      });
}

}  // namespace QuarnLib

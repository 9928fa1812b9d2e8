/*
 * Registers the types of the SQL Server browser, most of them with the name of a parent type and a
 * factory that makes a new shared object. Two types also offer a method by name: its lambda casts
 * the object to the concrete type and passes arguments and results as Platform::Value. The table
 * add and edit controller brings its own registration function, called here with the same
 * registry.
 */
#include "databases/sqlserver/SqlServerBrowserTypes.h"

#include <nlohmann/json.hpp>

#include "databases/sqlserver/SchemaPickerModel.h"
#include "databases/sqlserver/SqlServerColumnDetailScreenController.h"
#include "databases/sqlserver/SqlServerCommandHelper.h"
#include "databases/sqlserver/SqlServerDatabaseBrowserModel.h"
#include "databases/sqlserver/SqlServerTableAddEditScreenController.h"
#include "databases/sqlserver/SqlServerTableColumnsModel.h"
#include "databases/sqlserver/SqlServerTableDataModel.h"
#include "databases/sqlserver/SqlServerCatalogTexts.h"
#include "platform/TypeRegistry.h"
#include "platform/ValueConvert.h"
#include "tools/studio/QueryStudioActions.h"

namespace QuarnLib {

void RegisterSqlServerBrowserTypes(Platform::TypeRegistry& registry) {
  using Browser = SqlServerDatabaseBrowserModel;
  using Columns = SqlServerTableColumnsModel;
  registry.Register<Browser>(Browser::TypeName, BaseListModel::TypeName)
      .WithFactory([] { return std::make_shared<Browser>(); })
      .WithMethod(std::string(SqlServerCatalogTexts::ConfirmDatabaseCommandMethod), 1,
                  [](Platform::Object& self, const std::vector<Platform::Value>& arguments) {
                    // The static_cast checks nothing, so the object must really be a Browser.
                    // at(0) throws std::out_of_range when the argument list is empty.
                    static_cast<Browser&>(self).ConfirmDatabaseCommand(Platform::ToInt32(arguments.at(0)));
                    return Platform::Value();
                  });
  registry.Register<SqlServerCommandHelper>(SqlServerCommandHelper::TypeName, QueryStudioActions::TypeName)
      .WithFactory([] { return std::make_shared<SqlServerCommandHelper>(); });
  registry.Register<Columns>(Columns::TypeName, BaseListModel::TypeName)
      .WithFactory([] { return std::make_shared<Columns>(); })
      .WithMethod(std::string(SqlServerCatalogTexts::CommandParametersMethod), 0,
                  [](Platform::Object& self, const std::vector<Platform::Value>&) {
                    // Starting from an array makes an empty parameter list come back as an empty
                    // array, not as a null value.
                    Platform::Value list = Platform::Value::array();
                    for (auto& value : static_cast<Columns&>(self).CommandParameters()) list.push_back(value);
                    return list;
                  });
  registry.Register<SqlServerTableDataModel>(SqlServerTableDataModel::TypeName, TableDataModel::TypeName)
      .WithFactory([] { return std::make_shared<SqlServerTableDataModel>(); });
  SqlServerTableAddEditScreenController::Register(registry);
  // No factory is given: the constructor needs the schema names and the field, which a factory
  // without arguments could not supply.
  registry.Register<SchemaPickerModel>(SchemaPickerModel::TypeName);
  registry.Register<SqlServerColumnDetailScreenController>(SqlServerColumnDetailScreenController::TypeName,
                                                           DetailScreenController::TypeName)
      .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
        // The controller takes its owner at construction, hence the owner factory. The owner
        // arrives as a plain Object and has to be cast to the screen controller type the
        // constructor expects.
        return std::make_shared<SqlServerColumnDetailScreenController>(
            Platform::CheckedCast<BaseScreenController>(owner));
      });
}

}  // namespace QuarnLib

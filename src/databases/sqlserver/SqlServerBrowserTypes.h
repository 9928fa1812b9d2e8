// Registers the SQL Server tree's models and screens: the browser model, the
// command class, the table designer with its columns model and schema
// picker, and the column form.
#pragma once

namespace Platform {
class TypeRegistry;
}

namespace QuarnLib {

void RegisterSqlServerBrowserTypes(Platform::TypeRegistry& registry);

}  // namespace QuarnLib

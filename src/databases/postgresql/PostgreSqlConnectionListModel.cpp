/*
 * Gives the shared grid of saved connections the PostgreSQL kind and adds nothing else.
 */
#include "databases/postgresql/PostgreSqlConnectionListModel.h"

#include "databases/postgresql/PostgreSqlConnectionKind.h"

namespace QuarnLib {

PostgreSqlConnectionListModel::PostgreSqlConnectionListModel() : SavedConnectionListModel(PostgreSqlConnectionKind()) {}

}  // namespace QuarnLib

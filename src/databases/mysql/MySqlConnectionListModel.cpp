/*
 * The shared list's constructor receives the MySQL kind, the only thing set here.
 */
#include "databases/mysql/MySqlConnectionListModel.h"

#include "databases/mysql/MySqlConnectionKind.h"

namespace QuarnLib {

MySqlConnectionListModel::MySqlConnectionListModel() : SavedConnectionListModel(MySqlConnectionKind()) {}

}  // namespace QuarnLib

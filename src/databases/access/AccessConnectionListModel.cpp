/*
 * Binds the shared saved-connection grid to the Access kind record, which supplies its columns.
 */
#include "databases/access/AccessConnectionListModel.h"

#include "databases/access/AccessConnectionKind.h"

namespace QuarnLib {

AccessConnectionListModel::AccessConnectionListModel() : SavedConnectionListModel(AccessConnectionKind()) {}

}  // namespace QuarnLib

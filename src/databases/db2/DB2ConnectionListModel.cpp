/*
 * Feeds the shared saved-connection grid with the DB2 connection record.
 */
#include "databases/db2/DB2ConnectionListModel.h"

#include "databases/db2/DB2ConnectionKind.h"

namespace QuarnLib {

DB2ConnectionListModel::DB2ConnectionListModel() : SavedConnectionListModel(DB2ConnectionKind()) {}

}  // namespace QuarnLib

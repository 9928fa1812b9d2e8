/*
 * Feeds the Oracle connection kind to the shared saved-connection grid model.
 */
#include "databases/oracle/OracleConnectionListModel.h"

#include "databases/oracle/OracleConnectionKind.h"

namespace QuarnLib {

OracleConnectionListModel::OracleConnectionListModel() : SavedConnectionListModel(OracleConnectionKind()) {}

}  // namespace QuarnLib

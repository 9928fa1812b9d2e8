// The columns of an Oracle table in its designer (see TableColumnsModel).
#pragma once

#include "databases/designer/TableColumnsModel.h"
#include "databases/oracle/OracleCatalogTexts.h"
#include "databases/oracle/OracleDesignKind.h"

namespace QuarnLib {

class OracleTableColumnsModel : public TableColumnsModel {
 public:
  static constexpr const char* TypeName = OracleCatalogTexts::Types::TableColumnsModel;
  static const TableDesignKind& DesignKind() { return OracleDesignKind(); }

  OracleTableColumnsModel() : TableColumnsModel(DesignKind()) {}
};

}  // namespace QuarnLib

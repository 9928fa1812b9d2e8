// The Oracle table designer's screen (see TableAddEditScreenController).
#pragma once

#include "databases/designer/TableAddEditScreenController.h"
#include "databases/oracle/OracleCatalogTexts.h"
#include "databases/oracle/OracleDesignKind.h"

namespace QuarnLib {

class OracleTableAddEditScreenController : public TableAddEditScreenController {
 public:
  // The OracleTableDesign row of the node table names its screen by this same constant, so a
  // rename reaches both the row and the type.
  static constexpr const char* TypeName = OracleCatalogTexts::Types::TableAddEditScreen;

  // Passes the same row that OracleTableColumnsModel uses.
  OracleTableAddEditScreenController() : TableAddEditScreenController(OracleDesignKind()) {}
};

}  // namespace QuarnLib

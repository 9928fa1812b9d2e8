// The column form of the Oracle table designer: the shared column form, fed
// by an Oracle designer's model only.
#pragma once

#include <memory>

#include "databases/designer/TableDesignerTypes.h"
#include "databases/oracle/OracleCatalogTexts.h"
#include "databases/oracle/OracleDesignKind.h"

namespace QuarnLib {

class OracleColumnDetailScreenController : public ColumnDetailScreenController {
 public:
  static constexpr const char* TypeName = OracleCatalogTexts::Types::ColumnDetailScreen;

  explicit OracleColumnDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
      : ColumnDetailScreenController(owner, DesignerFormSource(OracleDesignKind())) {}
};

}  // namespace QuarnLib

// The MySQL table designer's screen (see TableAddEditScreenController).
#pragma once

#include "databases/designer/TableAddEditScreenController.h"
#include "databases/mysql/MySqlCatalogTexts.h"
#include "databases/mysql/MySqlDesignKind.h"

namespace QuarnLib {

class MySqlTableAddEditScreenController : public TableAddEditScreenController {
 public:
  // The MySqlTableDesign node fills its Screen field from this same constant, so the node and the
  // class cannot drift apart in the name.
  static constexpr const char* TypeName = MySqlCatalogTexts::Types::TableAddEditScreen;

  MySqlTableAddEditScreenController() : TableAddEditScreenController(MySqlDesignKind()) {}
};

}  // namespace QuarnLib

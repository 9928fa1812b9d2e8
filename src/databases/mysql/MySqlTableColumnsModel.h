// The columns of a MySQL table in its designer (see TableColumnsModel).
#pragma once

#include "databases/designer/TableColumnsModel.h"
#include "databases/mysql/MySqlCatalogTexts.h"
#include "databases/mysql/MySqlDesignKind.h"

namespace QuarnLib {

class MySqlTableColumnsModel : public TableColumnsModel {
 public:
  static constexpr const char* TypeName = MySqlCatalogTexts::Types::TableColumnsModel;
  static const TableDesignKind& DesignKind() { return MySqlDesignKind(); }

  MySqlTableColumnsModel() : TableColumnsModel(DesignKind()) {}
};

}  // namespace QuarnLib

// The column form of the MySQL table designer: the shared column form, fed
// by a MySQL designer's model only.
#pragma once

#include <memory>

#include "databases/designer/TableDesignerTypes.h"
#include "databases/mysql/MySqlCatalogTexts.h"
#include "databases/mysql/MySqlDesignKind.h"

namespace QuarnLib {

class MySqlColumnDetailScreenController : public ColumnDetailScreenController {
 public:
  static constexpr const char* TypeName = MySqlCatalogTexts::Types::ColumnDetailScreen;

  explicit MySqlColumnDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
      : ColumnDetailScreenController(owner, DesignerFormSource(MySqlDesignKind())) {}
};

}  // namespace QuarnLib

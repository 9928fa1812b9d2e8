// The record form: one editing row per form field of the table that is not
// left out, in position order, with the editor of the field's type; it edits
// the row map it was opened with and hands it to the owner's model on save.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class TableRowDetailScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "TableRowDetailScreenController";

  explicit TableRowDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);

  // The row kind of a field type (a text row for a type none of the six).
  static int32_t RowKindOf(const std::optional<std::string>& fieldType);

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib

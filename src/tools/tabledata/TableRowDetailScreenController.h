// The record form: one editing row per form field of the table that is not
// left out, in position order, with the editor of the field's type; it edits
// the row map it was opened with and hands it to the owner's model on save.
// A value the field's editor cannot hold exactly (NaN in a number field,
// infinity or a zero date in a date field), and every value of a field of
// the Unsupported type (bytes, geometry), is shown read-only, its title
// marked so, and is never rewritten. Every other row has a NULL button; a
// new row's fields start blank, marked "default", and a field left so is
// left out of the INSERT. A bits field takes only the digits 0 and 1, no
// more of them than its column holds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class TableRowDetailScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "TableRowDetailScreenController";

  explicit TableRowDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);

  // The row kind of a field type (a text row for bits and for a type none
  // of the six).
  static int32_t RowKindOf(const std::optional<std::string>& fieldType);

  // Keeps the row map and turns the rows of values no editor can hold
  // into read-only rows.
  void SetItem(const std::shared_ptr<Platform::Object>& item) override;
  // Refuses, naming the fields, bits fields holding anything but 0 and 1 or
  // more bits than their column holds.
  bool Validate(const std::shared_ptr<Platform::Object>& item) override;

  static void Register(Platform::TypeRegistry& registry);

 private:
  // A label row, its title marked read-only, without a NULL button.
  static void MakeReadOnly(DetailItem& row);
  // The field type of each row, in row order.
  std::vector<std::optional<std::string>> fieldTypes_;
  // The most bits each bits row takes (its column's width), in row order.
  std::vector<std::size_t> mostBits_;
};

}  // namespace QuarnLib

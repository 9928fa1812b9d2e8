// A kind's maker of row statements, created by its registered type name (the
// data tools never name a kind's module): the table's name parts (database,
// schema, table, as the kind's TableNameRule lists them) become the
// dialect's escaped object name, and the row maps go through the dialect's
// safe row builder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace QuarnLib {

class FormField;
class RowMap;

class RowStatementMaker : public Platform::Object {
 public:
  using Fields = std::vector<std::shared_ptr<FormField>>;
  using Parts = std::vector<std::string>;

  virtual std::string InsertText(const Parts& table, const Fields& fields, const RowMap& row) const = 0;
  // Nothing when the row holds no change from the key row (the row as read).
  virtual std::optional<std::string> UpdateText(const Parts& table, const Fields& fields, const RowMap& row,
                                                const RowMap& keyRow) const = 0;
  virtual std::string DeleteText(const Parts& table, const Fields& fields, const RowMap& keyRow) const = 0;
  // The query that counts the rows the key row names (one number).
  virtual std::string CountText(const Parts& table, const Fields& fields, const RowMap& keyRow) const = 0;
};

}  // namespace QuarnLib

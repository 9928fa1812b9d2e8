// A dialect's RowStatementMaker: the table's name parts quoted one by one
// with the dialect's identifier quotes (the parts a statement of that
// dialect may name), then the dialect's safe row builder.
#pragma once

#include <string>
#include <vector>

#include "databases/rowscripts/RowScriptBuilder.h"
#include "databases/rowscripts/SqlDialect.h"
#include "platform/Errors.h"
#include "tools/tabledata/RowStatementMaker.h"

namespace QuarnLib {

class DialectRowStatements : public RowStatementMaker {
 public:
  // `firstPart`: the index of the first name part the statement names (a
  // PostgreSQL statement cannot name another database, so it starts at the
  // schema).
  DialectRowStatements(const SqlDialect& dialect, size_t firstPart) : dialect_(dialect), firstPart_(firstPart) {}

  std::string InsertText(const Parts& table, const Fields& fields, const RowMap& row) const override {
    return RowScriptBuilder(dialect_).BuildInsert(QualifiedName(table), fields, row);
  }
  std::optional<std::string> UpdateText(const Parts& table, const Fields& fields, const RowMap& row,
                                        const RowMap& keyRow) const override {
    return RowScriptBuilder(dialect_).BuildUpdate(QualifiedName(table), fields, row, keyRow);
  }
  std::string DeleteText(const Parts& table, const Fields& fields, const RowMap& keyRow) const override {
    return RowScriptBuilder(dialect_).BuildDelete(QualifiedName(table), fields, keyRow);
  }
  std::string CountText(const Parts& table, const Fields& fields, const RowMap& keyRow) const override {
    return RowScriptBuilder(dialect_).BuildCount(QualifiedName(table), fields, keyRow);
  }

  // "q1"."q2"... of the parts from the first the dialect names.
  std::string QualifiedName(const Parts& table) const {
    if (table.size() <= firstPart_) throw Platform::ArgumentError("The table's name has too few parts");
    // A dialect that names a table bare gets the one part unquoted: its
    // builder quotes (or refuses) it like a column name.
    if (dialect_.Table == TableText::BareName) {
      if (table.size() != firstPart_ + 1) throw Platform::ArgumentError("The table's name has too many parts");
      return table[firstPart_];
    }
    std::string name;
    for (size_t i = firstPart_; i < table.size(); ++i) {
      if (table[i].empty()) throw Platform::ArgumentError("A part of the table's name is empty");
      if (!name.empty()) name += '.';
      name += dialect_.QuoteName(table[i]);
    }
    return name;
  }

 private:
  const SqlDialect& dialect_;
  size_t firstPart_;
};

}  // namespace QuarnLib

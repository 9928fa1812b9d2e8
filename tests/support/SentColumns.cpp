/*
 * Turns a sent column table into plain texts, one list per row with the cells in the order asked
 * for, so that a test can compare a save with literals.
 */
#include "support/SentColumns.h"

#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "platform/Record.h"

namespace QuarnTest {

std::vector<std::vector<std::string>> SentColumns(const Platform::Value& table, const std::vector<std::string>& cells) {
  std::vector<std::vector<std::string>> rows;
  const auto sent = Platform::ReadRecord<QuarnLib::ResultTable>(table);
  for (const auto& row : sent->Rows) {
    std::vector<std::string> texts;
    for (const auto& cell : cells) {
      const Platform::Value* value = sent->GetValue(row, cell);
      // A missing cell and a null both read as "". A text comes without quotes, while other values
      // are dumped: the number 30 reads as "30".
      texts.push_back(!value || value->is_null() ? "" : value->is_string() ? value->get<std::string>() : value->dump());
    }
    rows.push_back(texts);
  }
  return rows;
}

const std::vector<std::string>& OracleDesignCells() {
  static const std::vector<std::string> cells = {"COLUMN_NAME", "DATA_TYPE",  "DATA_LENGTH", "DATA_PRECISION",
                                                 "DATA_SCALE",  "NULLABLE",   "PRIMARY_KEY", "DATA_DEFAULT"};
  return cells;
}

}  // namespace QuarnTest

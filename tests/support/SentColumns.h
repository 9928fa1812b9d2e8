// The column table a designer's save sends (create or alter), read back as
// the texts of the named cells of each row, in row order.
#pragma once

#include <string>
#include <vector>

#include "platform/Value.h"

namespace QuarnTest {

std::vector<std::vector<std::string>> SentColumns(const Platform::Value& table, const std::vector<std::string>& cells);

// The Oracle designer's cells: name, type, sizes, null and key flags,
// default.
const std::vector<std::string>& OracleDesignCells();

}  // namespace QuarnTest

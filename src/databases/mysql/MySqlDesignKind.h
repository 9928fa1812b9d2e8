// The MySQL table designer's row: the database list names the owner, the
// columns query's cells hold the sizes and flags, the null flag is written
// as the server's own pair, and a refused save shows one text.
#pragma once

#include "databases/designer/TableDesignKind.h"

namespace QuarnLib {

const TableDesignKind& MySqlDesignKind();

}  // namespace QuarnLib

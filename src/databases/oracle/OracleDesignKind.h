// The Oracle table designer's row: the user list names the owner (none on
// save when no user is selected), the columns query's cells hold the sizes
// and flags, both flags are written as one true/false pair, no identity
// flag is kept, and a refused save shows every failing text.
#pragma once

#include "databases/designer/TableDesignKind.h"

namespace QuarnLib {

const TableDesignKind& OracleDesignKind();

}  // namespace QuarnLib

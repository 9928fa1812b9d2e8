// What the Oracle saved connections differ in from the other kinds' (columns,
// form rows, defaults, connect and validator), as one table.
#pragma once

namespace QuarnLib {

struct SavedConnectionKind;

const SavedConnectionKind& OracleConnectionKind();

}  // namespace QuarnLib

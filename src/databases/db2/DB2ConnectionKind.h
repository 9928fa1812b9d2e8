// What the DB2 saved connections differ in from the other kinds' (columns,
// form rows, defaults, connect and validator), as one table.
#pragma once

namespace QuarnLib {

struct SavedConnectionKind;

const SavedConnectionKind& DB2ConnectionKind();

}  // namespace QuarnLib

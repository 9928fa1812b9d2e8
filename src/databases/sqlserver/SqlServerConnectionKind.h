// What the SQL Server saved connections differ in from the other kinds' (columns,
// form rows, defaults, connect and validator), as one table.
#pragma once

namespace QuarnLib {

struct SavedConnectionKind;

const SavedConnectionKind& SqlServerConnectionKind();

}  // namespace QuarnLib

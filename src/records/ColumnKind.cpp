/*
 * Gives each column kind the name under which it travels; a value outside the enumeration falls
 * through to "Other" as well.
 */
#include "records/ColumnKind.h"

namespace QuarnLib {

const char* ColumnKindName(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Text: return "Text";
    case ColumnKind::Number: return "Number";
    case ColumnKind::Date: return "Date";
    case ColumnKind::DateTime: return "DateTime";
    case ColumnKind::Flag: return "Flag";
    case ColumnKind::Bits: return "Bits";
    case ColumnKind::Other: break;
  }
  return "Other";
}

}  // namespace QuarnLib

/*
 * Creates one formatter on the first call and hands every caller a reference to it.
 */
#include "shell/grid/BoolColumnFormatter.h"

#include "shell/app/AppUtil.h"

namespace QuarnLib {

const ColumnFormatter& BoolColumnFormatter() {
  static const ColumnFormatter formatter = [](const Platform::Value& value) { return AppUtil::ToYesNoText(value); };
  return formatter;
}

}  // namespace QuarnLib

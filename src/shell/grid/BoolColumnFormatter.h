// The shared formatter of boolean grid columns: yes for true, no for
// anything else.
#pragma once

#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

const ColumnFormatter& BoolColumnFormatter();

}  // namespace QuarnLib

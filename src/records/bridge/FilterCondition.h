// The bridge reads a row filter with the same six texts as the app; the app's
// column reference is never written, so one record serves both sides.
#pragma once

#include "records/FilterCondition.h"

namespace QuarnLib::Bridge {

using QuarnLib::FilterCondition;

}  // namespace QuarnLib::Bridge

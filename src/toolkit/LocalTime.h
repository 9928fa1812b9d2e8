// The current local time of the main loop's clock, formatted with strftime
// conversions (the log's file dates and entry stamps).
#pragma once

#include <string>

namespace QuarnLib::Toolkit {

std::string FormatLocalNow(const char* format);

}  // namespace QuarnLib::Toolkit

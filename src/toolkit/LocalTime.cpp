/*
 * Reads the wall time of the main loop's clock and breaks it into local fields with localtime_r,
 * which fills the caller's own struct.
 */
#include "toolkit/LocalTime.h"

#include <ctime>

#include "platform/Loop.h"

namespace QuarnLib::Toolkit {

std::string FormatLocalNow(const char* format) {
  const std::time_t now = std::chrono::system_clock::to_time_t(Platform::Loop::Main().GetClock().WallNow());
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  const std::size_t length = std::strftime(text, sizeof text, format, &local);
  // strftime answers 0 when the result does not fit in text, so a format too long gives an empty
  // string.
  return std::string(text, length);
}

}  // namespace QuarnLib::Toolkit

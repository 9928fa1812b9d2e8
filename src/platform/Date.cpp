/*
 * Converts the picker date to and from wall time and UTC text, with Unix seconds as the common
 * step.
 */
#include "platform/Date.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace Platform {

Date Date::FromWallTime(WallTime time) {
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count();
  return FromUnixSeconds(static_cast<double>(micros) / 1e6);
}

std::optional<Date> Date::Parse(std::string_view text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  std::string copy(text);
  char tail = 0;
  // The final %c catches a character after the seconds and makes the count 7, which is refused. A
  // count of 4, an hour without minutes, is refused too.
  int n = std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
  if (n != 3 && n != 5 && n != 6) return std::nullopt;
  using namespace std::chrono;
  year_month_day day{year{y}, month{static_cast<unsigned>(mo)}, std::chrono::day{static_cast<unsigned>(d)}};
  // ok() turns down days the calendar lacks, such as 2023-02-29.
  if (!day.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  auto secs = sys_days(day).time_since_epoch() + hours(h) + minutes(mi) + seconds(s);
  return FromUnixSeconds(static_cast<double>(duration_cast<seconds>(secs).count()));
}

std::string Date::ToText() const {
  using namespace std::chrono;
  // Floor, not truncation, keeps times before 1970 right: -0.5 becomes -1 and prints as 1969-12-31
  // 23:59:59.
  auto total = static_cast<long long>(std::floor(UnixSeconds()));
  auto days = sys_days(floor<std::chrono::days>(sys_seconds(seconds(total))));
  year_month_day ymd(days);
  long long rest = total - duration_cast<seconds>(days.time_since_epoch()).count();
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), rest / 3600, rest / 60 % 60,
                rest % 60);
  return buffer;
}

}  // namespace Platform

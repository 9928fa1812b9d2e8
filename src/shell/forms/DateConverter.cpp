/*
 * Converts between the two date types by way of whole ticks counted from 0001-01-01. ToDateTime
 * clamps its input before any integer arithmetic, then FromTicks splits the count into calendar
 * fields; ToNSDate needs only a subtraction and a division.
 */
#include "shell/forms/DateConverter.h"

#include <chrono>
#include <cmath>

namespace QuarnLib {

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, Platform::DateTime::TicksPerSecond>>;

// 2001-01-01T00:00:00 in ticks since 0001-01-01T00:00:00.
int64_t ReferenceTicks() {
  static const int64_t ticks = Platform::DateTime(2001, 1, 1).Ticks();
  return ticks;
}

// Needs a count of zero or more, as division truncates toward zero; ToDateTime's lower bound
// ensures it. Ticks worth 90061 seconds give day 1 and a rest of 3661 seconds: 0001-01-02
// 01:01:01.
Platform::DateTime FromTicks(int64_t ticks) {
  using namespace std::chrono;
  // Day arithmetic on the proleptic Gregorian calendar, counted from 0001-01-01.
  static const sys_days origin = sys_days{year{1} / January / 1};
  const int64_t perDay = Platform::DateTime::TicksPerSecond * 86400;
  const int64_t days = ticks / perDay;
  int64_t rest = ticks % perDay;
  const year_month_day date{origin + std::chrono::days{days}};
  const int hour = static_cast<int>(rest / (Platform::DateTime::TicksPerSecond * 3600));
  rest %= Platform::DateTime::TicksPerSecond * 3600;
  const int minute = static_cast<int>(rest / (Platform::DateTime::TicksPerSecond * 60));
  rest %= Platform::DateTime::TicksPerSecond * 60;
  const int second = static_cast<int>(rest / Platform::DateTime::TicksPerSecond);
  return Platform::DateTime(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                            static_cast<int>(static_cast<unsigned>(date.day())), hour, minute, second,
                            rest % Platform::DateTime::TicksPerSecond);
}

}  // namespace

Platform::DateTime DateConverter::ToDateTime(Platform::Date date) {
  const double seconds = date.SecondsSinceReference;
  // NaN fails every comparison, so it is tested by name before the integer cast, which would be
  // undefined for it.
  if (std::isnan(seconds) || seconds < MinimumSeconds) return Platform::DateTime();
  if (seconds > MaximumSeconds) return Platform::DateTime(9999, 12, 31, 23, 59, 59);
  // Whole seconds and the fraction apart: the product in ticks is beyond a
  // double's exact integers.
  const double whole = std::floor(seconds);
  // Flooring keeps the fraction non-negative before 2001 too: -0.5 splits into -1 and 0.5, giving
  // 2000-12-31 23:59:59.5.
  const int64_t offset = static_cast<int64_t>(whole) * Platform::DateTime::TicksPerSecond +
                         std::llround((seconds - whole) * Platform::DateTime::TicksPerSecond);
  return FromTicks(ReferenceTicks() + offset);
}

Platform::Date DateConverter::ToNSDate(const Platform::DateTime& value) {
  const int64_t offset = value.Ticks() - ReferenceTicks();
  return Platform::Date{static_cast<double>(offset) / Platform::DateTime::TicksPerSecond};
}

}  // namespace QuarnLib

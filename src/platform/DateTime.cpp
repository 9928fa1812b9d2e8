/*
 * Holds a moment as one count of 100-nanosecond ticks since year 1 and converts it to and from
 * calendar fields in integer arithmetic. DaysFromCivil and CivilFromDays undo each other and carry
 * the date part; the time of day is the remainder within a day. Parsing checks the shape of the
 * text and leaves the ranges to the constructor.
 */
#include "platform/DateTime.h"

#include <cstdio>

#include "platform/Errors.h"

namespace Platform {

namespace {

constexpr int64_t TicksPerDay = DateTime::TicksPerSecond * 86400;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table unchecked, so it must be 1 to 12; the constructor tests the month
// before the day for that reason.
int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days since 0001-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
  int64_t yy = y - 1;
  // Leap days are counted over completed years only. For 2001-01-01, yy is 2000 and the sum is
  // 730000 + 500 - 20 + 5 = 730485 days.
  int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400;
  for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
  return days + d - 1;
}

struct Civil {
  int year, month, day;
};

Civil CivilFromDays(int64_t days) {
  // 400-year cycles of 146097 days, then centuries, 4-year cycles and years.
  int64_t n400 = days / 146097, r = days % 146097;
  int64_t n100 = r / 36524;
  // The last century of a cycle has one day more than the others, so the cycle's last day, r =
  // 146096, divides to 4 but belongs to century 3. The last day of a leap year does the same to n1
  // below, with 1460 / 365 = 4.
  if (n100 == 4) n100 = 3;
  r -= n100 * 36524;
  int64_t n4 = r / 1461;
  r -= n4 * 1461;
  int64_t n1 = r / 365;
  if (n1 == 4) n1 = 3;
  r -= n1 * 365;
  int year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  // What is left of r counts from 1 January. Whole months are taken off until it fits in one: r =
  // 31 ends as month 2 with r = 0, 1 February.
  int month = 1;
  while (r >= DaysInMonth(year, month)) r -= DaysInMonth(year, month++);
  return {year, month, static_cast<int>(r) + 1};
}

// Ticks between 0001-01-01 and 1970-01-01.
constexpr int64_t UnixEpochTicks = 621355968000000000;

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks,
                   Kind kind)
    : kind_(kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
      fractionTicks >= TicksPerSecond)
    throw ArgumentError("date or time out of range");
  ticks_ = DaysFromCivil(year, month, day) * TicksPerDay +
           (int64_t{hour} * 3600 + minute * 60 + second) * TicksPerSecond + fractionTicks;
}

DateTime DateTime::FromWallTime(WallTime time) {
  // The cast cuts off anything finer than 100 nanoseconds; the epoch constant then moves the count
  // from 1970 to year 1.
  auto units = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>>(
      time.time_since_epoch());
  DateTime result;
  result.ticks_ = UnixEpochTicks + units.count();
  result.kind_ = Kind::Utc;
  return result;
}

DateTime DateTime::FromTicks(int64_t ticks, Kind kind) {
  // The first tick of year 10000 is the exclusive bound, so the last one accepted is
  // 9999-12-31T23:59:59.9999999.
  if (ticks < 0 || ticks >= DaysFromCivil(10000, 1, 1) * TicksPerDay) throw ArgumentError("date or time out of range");
  DateTime result;
  result.ticks_ = ticks;
  result.kind_ = kind;
  return result;
}

// Year, Month and Day each repeat the whole conversion; ToIsoText needs all three and converts
// once.
int DateTime::Year() const { return CivilFromDays(ticks_ / TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TicksPerDay).day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ % TicksPerDay / TicksPerSecond / 3600); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % TicksPerDay / TicksPerSecond / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ % TicksPerDay / TicksPerSecond % 60); }

std::string DateTime::ToIsoText() const {
  Civil c = CivilFromDays(ticks_ / TicksPerDay);
  char buffer[40];
  int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, Hour(),
                        Minute(), Second());
  // The padding to seven digits keeps the fraction's place value: 500 ticks print as ".0000500".
  if (FractionTicks() != 0)
    n += std::snprintf(buffer + n, sizeof buffer - n, ".%07lld", static_cast<long long>(FractionTicks()));
  std::string text(buffer, static_cast<size_t>(n));
  if (kind_ == Kind::Utc) text += 'Z';
  return text;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
  size_t pos = 0;
  // Moves pos only on success, as literal does, so an optional part that is not there leaves the
  // position unchanged.
  auto digits = [&](size_t count, int& out) {
    if (pos + count > text.size()) return false;
    out = 0;
    for (size_t i = 0; i < count; ++i) {
      char c = text[pos + i];
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
  };
  auto literal = [&](char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
  };
  // Left unset, because the chain below returns at the first mismatch; all six are filled before
  // the constructor reads them.
  int y, mo, d, h, mi, s;
  if (!(digits(4, y) && literal('-') && digits(2, mo) && literal('-') && digits(2, d) && literal('T') &&
        digits(2, h) && literal(':') && digits(2, mi) && literal(':') && digits(2, s)))
    return std::nullopt;
  int64_t fraction = 0;
  if (literal('.')) {
    size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 7)
      fraction = fraction * 10 + (text[pos++] - '0');
    size_t count = pos - start;
    if (count == 0) return std::nullopt;
    // Short fractions are scaled up to ticks: "25" becomes 2500000. An eighth digit stays unread
    // and fails the end-of-text test.
    for (size_t i = count; i < 7; ++i) fraction *= 10;
  }
  Kind kind = literal('Z') ? Kind::Utc : Kind::Unspecified;
  if (pos != text.size()) return std::nullopt;
  // A well-shaped but impossible date, such as 2023-02-30, is refused by the constructor and
  // becomes nullopt here.
  try {
    return DateTime(y, mo, d, h, mi, s, fraction, kind);
  } catch (const ArgumentError&) {
    return std::nullopt;
  }
}

DateTime DateTime::ParseIso(std::string_view text) {
  auto parsed = TryParseIso(text);
  if (!parsed) throw FormatError("not an ISO 8601 date and time: \"" + std::string(text) + "\"");
  return *parsed;
}

}  // namespace Platform

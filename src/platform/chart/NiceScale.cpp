/*
 * Chooses a round step for an axis, widens the range to whole multiples of it, and lists and
 * formats the ticks from the result.
 */
#include "platform/chart/NiceScale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Platform {

namespace {

double NiceNumber(double range, bool round) {
  const double exponent = std::floor(std::log10(range));
  const double fraction = range / std::pow(10, exponent);
  double nice;
  if (round)
    nice = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
  else
    nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
  return nice * std::pow(10, exponent);
}

}  // namespace

NiceScale::NiceScale(double low, double high, int ticks) {
  if (!(high > low)) {
    const double pad = low == 0 ? 1 : std::fabs(low) / 2;
    low -= pad;
    high += pad;
  }
  // For 0 to 97 with 6 ticks, the range rounds up to 100, 100 / 5 gives a step of 20, and High
  // becomes 100.
  Step = NiceNumber(NiceNumber(high - low, false) / std::max(1, ticks - 1), true);
  Low = std::floor(low / Step) * Step;
  High = std::ceil(high / Step) * Step;
}

std::vector<double> NiceScale::Ticks() const {
  std::vector<double> ticks;
  // The half step of slack keeps the last tick when repeated addition drifts past High; a tick
  // that should be zero is set to exactly 0.
  for (double tick = Low; tick <= High + Step / 2; tick += Step) ticks.push_back(std::fabs(tick) < Step / 1e9 ? 0 : tick);
  return ticks;
}

std::string NiceScale::Format(double value) const {
  // A step of 0.05 gives 2 decimals, a step of 20 gives 0.
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(Step) + 1e-9)));
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace Platform

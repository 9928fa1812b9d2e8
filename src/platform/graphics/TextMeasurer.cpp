/*
 * Keeps one process-wide measurer behind a mutex, created on first use.
 */
#include "platform/graphics/TextMeasurer.h"

#include <mutex>

#include "platform/graphics/MetricMeasurer.h"

namespace Platform {

namespace {

std::mutex currentMutex;

std::shared_ptr<const TextMeasurer>& CurrentSlot() {
  static std::shared_ptr<const TextMeasurer> current = std::make_shared<MetricMeasurer>();
  return current;
}

}  // namespace

std::shared_ptr<const TextMeasurer> TextMeasurer::Current() {
  std::lock_guard lock(currentMutex);
  // Returns a shared copy, so a measurer in use outlives its replacement by SetCurrent.
  return CurrentSlot();
}

void TextMeasurer::SetCurrent(std::shared_ptr<const TextMeasurer> measurer) {
  std::lock_guard lock(currentMutex);
  CurrentSlot() = measurer ? std::move(measurer) : std::make_shared<MetricMeasurer>();
}

}  // namespace Platform

/*
 * Gives an option's display text, preferring the row's own formatter when set.
 */
#include "shell/forms/DetailItem.h"

#include "platform/ValueConvert.h"

namespace QuarnLib {

std::string DetailItem::TextOf(const Platform::Value& option) const {
  if (OptionText) return OptionText(option);
  return Platform::ToText(option);
}

}  // namespace QuarnLib

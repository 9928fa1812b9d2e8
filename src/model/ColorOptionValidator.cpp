/*
 * Checks a colour option's name against the stored options and then its value, gathering the
 * message texts in one list.
 */
#include "model/ColorOptionValidator.h"

#include "model/ColorOption.h"
#include "model/LocalStore.h"
#include "model/MessageTexts.h"
#include "model/ValidationRules.h"

namespace QuarnLib {

using namespace ValidationRules;

std::vector<std::string> ColorOptionValidator::ValidateColorOption(const ColorOption& colour, bool isEdit) {
  const auto stored = LocalStore::GetColorOptions();
  Messages messages;
  CheckKey(messages, colour.Name, colour.Id, isEdit, stored, [](const ColorOption& c) { return c.Name; },
           MessageTexts::NameRequiredText(), MessageTexts::NameExistsText());
  // Runs whatever the key check added, so one call can report both a name and a value message.
  if (IsEmptyText(colour.Value)) Add(messages, MessageTexts::ColorValueRequiredText());
  return messages;
}

}  // namespace QuarnLib

/*
 * Checks a colour's name against the stored colours and then that it has a value, returning the
 * messages in that order; an empty list lets it be saved.
 */
#include "model/validation/ColorOptionValidator.h"

#include "model/store/ColorOption.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/ValidationRules.h"

namespace QuarnLib {

using namespace ValidationRules;

std::vector<std::string> ColorOptionValidator::ValidateColorOption(const ColorOption& colour, bool isEdit) {
  const auto stored = LocalStore::GetColorOptions();
  Messages messages;
  CheckKey(messages, colour.Name, colour.Id, isEdit, stored, [](const ColorOption& c) { return c.Name; },
           MessageTexts::NameRequiredText(), MessageTexts::NameExistsText());
  // Only presence is tested here; the form of the value is not looked at.
  if (IsEmptyText(colour.Value)) Add(messages, MessageTexts::ColorValueRequiredText());
  return messages;
}

}  // namespace QuarnLib

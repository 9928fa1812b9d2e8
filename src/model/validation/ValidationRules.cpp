#include "model/validation/ValidationRules.h"

#include "model/validation/MessageTexts.h"
#include "toolkit/TextHelpers.h"

namespace QuarnLib::ValidationRules {

void CheckPort(Messages& messages, int32_t port) {
  if (port == 0)
    Add(messages, MessageTexts::PortRequiredText());
  else if (!IsPort(port))
    Add(messages, MessageTexts::PortRangeText());
}

std::string ToStoredValueForm(const std::string& typed) { return Toolkit::TextHelpers::ToBase64Text(typed); }

void ConvertSecret(std::optional<std::string>& secret, bool isEdit, const std::optional<std::string>* storedValue) {
  if (IsEmptyText(secret)) return;
  if (isEdit && storedValue && *storedValue == secret) return;
  secret = ToStoredValueForm(*secret);
}

}  // namespace QuarnLib::ValidationRules

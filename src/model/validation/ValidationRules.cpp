/*
 * Holds the checks that several validators share: the port, the plain host text and the encoding
 * of secrets. Checks either add to the caller's messages or return a reason.
 */
#include "model/validation/ValidationRules.h"

#include "model/validation/MessageTexts.h"
#include "toolkit/TextHelpers.h"

namespace QuarnLib::ValidationRules {

void CheckPort(Messages& messages, int32_t port) {
  // 0 counts as not filled in, so it gets the required text, not the range text.
  if (port == 0)
    Add(messages, MessageTexts::PortRequiredText());
  else if (!IsPort(port))
    Add(messages, MessageTexts::PortRangeText());
}

std::optional<std::string> HostTextProblem(std::string_view host) {
  if (host.size() > MaxHostBytes) return "it is longer than " + std::to_string(MaxHostBytes) + " bytes";
  for (unsigned char c : host)
    if (c < 0x20 || c == 0x7f) return std::string("it may not hold control characters");
  return std::nullopt;
}

std::string ToStoredValueForm(const std::string& typed) { return Toolkit::TextHelpers::ToBase64Text(typed); }

void ConvertSecret(std::optional<std::string>& secret, bool isEdit, const std::optional<std::string>* storedValue) {
  // An empty secret stays empty, not encoded, so later empty tests still recognise it.
  if (IsEmptyText(secret)) return;
  if (isEdit && storedValue && *storedValue == secret) return;
  secret = ToStoredValueForm(*secret);
}

}  // namespace QuarnLib::ValidationRules

/*
 * Turns typed secrets into their stored Base64 form.
 */
#include "model/ValidationRules.h"

#include "model/Base64Codec.h"

namespace QuarnLib::ValidationRules {

std::string ToStoredValueForm(const std::string& typed) { return Base64Codec::Encode(typed); }

void ConvertSecret(std::optional<std::string>& secret, bool isEdit, const std::optional<std::string>* storedValue) {
  if (IsEmptyText(secret)) return;
  // An unchanged secret is already in stored form; encoding it again would wrap Base64 in Base64.
  if (isEdit && storedValue && *storedValue == secret) return;
  secret = ToStoredValueForm(*secret);
}

}  // namespace QuarnLib::ValidationRules

#include "model/validation/BridgeProfileValidator.h"

#include "model/store/BridgeProfile.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/ValidationRules.h"

namespace QuarnLib {

using namespace ValidationRules;

std::vector<std::string> BridgeProfileValidator::Validate(BridgeProfile& profile, bool isEdit) {
  const auto stored = LocalStore::GetBridgeProfiles();
  Messages messages;
  CheckKey(messages, profile.Host, profile.Id, isEdit, stored, [](const BridgeProfile& p) { return p.Host; },
           MessageTexts::BridgeHostRequiredText(), MessageTexts::NameExistsText());
  const auto storedProfile = isEdit ? FindById(stored, profile.Id) : nullptr;
  if (storedProfile && IsEmptyText(profile.Password)) profile.Password = storedProfile->Password;
  if (profile.Port == 0) Add(messages, MessageTexts::PortRequiredText());
  if (IsEmptyText(profile.UserName)) Add(messages, MessageTexts::UserRequiredText());
  if (IsEmptyText(profile.Password)) Add(messages, MessageTexts::PasswordRequiredText());
  if (messages.empty()) ConvertSecret(profile.Password, isEdit, storedProfile ? &storedProfile->Password : nullptr);
  return messages;
}

}  // namespace QuarnLib

#include "model/validation/BridgeProfileValidator.h"

#include <nlohmann/json.hpp>

#include <string_view>

#include "model/store/BridgeProfile.h"
#include "model/store/LocalStore.h"
#include "model/validation/BridgeHostRule.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/ValidationRules.h"
#include "platform/CompositeFormat.h"

namespace QuarnLib {

using namespace ValidationRules;

namespace {

// The endpoint URLs put the scheme in front of the host themselves.
constexpr std::string_view SchemeMark = "://";

bool HasScheme(const std::optional<std::string>& host) {
  return host && host->find(SchemeMark) != std::string::npos;
}

}  // namespace

std::vector<std::string> BridgeProfileValidator::Validate(BridgeProfile& profile, bool isEdit) {
  const auto stored = LocalStore::GetBridgeProfiles();
  Messages messages;
  CheckKey(messages, profile.Host, profile.Id, isEdit, stored, [](const BridgeProfile& p) { return p.Host; },
           MessageTexts::BridgeHostRequiredText(), MessageTexts::NameExistsText());
  if (HasScheme(profile.Host))
    Add(messages, MessageTexts::BridgeHostSchemeText());
  else if (auto why = IsEmptyText(profile.Host) ? std::nullopt : BridgeHostRule::Problem(*profile.Host))
    messages.push_back(Platform::FormatComposite(MessageTexts::BridgeHostInvalidFormat().value_or(""),
                                                 {MessageTexts::HostTitle().value_or(""), *why}));
  const auto storedProfile = isEdit ? FindById(stored, profile.Id) : nullptr;
  if (storedProfile && IsEmptyText(profile.Password)) profile.Password = storedProfile->Password;
  CheckPort(messages, profile.Port);
  // 0 stands for the executor's default; below it no request could wait.
  if (profile.Timeout < 0) Add(messages, MessageTexts::TimeoutRangeText());
  if (IsEmptyText(profile.UserName)) Add(messages, MessageTexts::UserRequiredText());
  if (IsEmptyText(profile.Password)) Add(messages, MessageTexts::PasswordRequiredText());
  if (messages.empty()) ConvertSecret(profile.Password, isEdit, storedProfile ? &storedProfile->Password : nullptr);
  return messages;
}

}  // namespace QuarnLib

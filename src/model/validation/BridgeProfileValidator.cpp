#include "model/validation/BridgeProfileValidator.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "model/protocol/HttpTransport.h"
#include "model/store/BridgeProfile.h"
#include "model/store/LocalStore.h"
#include "model/validation/BridgeHostRule.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/TextCompare.h"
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

std::string BridgeProfileValidator::ExistsText(const BridgeProfile& profile) {
  const std::vector<Platform::Value> names{Platform::Value(profile.Host.value_or("")), Platform::Value(profile.Port)};
  return Platform::FormatComposite(MessageTexts::BridgeExistsFormat().value_or(""), names);
}

std::vector<std::string> BridgeProfileValidator::Validate(BridgeProfile& profile, bool isEdit) {
  const auto stored = LocalStore::GetBridgeProfiles();
  const auto storedProfile = isEdit ? FindById(stored, profile.Id) : nullptr;
  // Another process on the same data folder may have deleted the row.
  if (isEdit && !storedProfile) return {MessageTexts::ProfileGoneText().value_or("")};
  Messages messages;
  // A profile is told apart by its host and port: two bridges on one host
  // are two profiles.
  if (IsEmptyText(profile.Host)) Add(messages, MessageTexts::BridgeHostRequiredText());
  for (const auto& row : stored) {
    if (!row->SameBridge(profile) || (isEdit && row->Id == profile.Id)) continue;
    messages.push_back(ExistsText(profile));
    break;
  }
  if (HasScheme(profile.Host))
    Add(messages, MessageTexts::BridgeHostSchemeText());
  else if (auto why = IsEmptyText(profile.Host) ? std::nullopt : BridgeHostRule::Problem(*profile.Host))
    messages.push_back(Platform::FormatComposite(MessageTexts::BridgeHostInvalidFormat().value_or(""),
                                                 {MessageTexts::HostTitle().value_or(""), *why}));
  if (storedProfile && IsEmptyText(profile.Password)) profile.Password = storedProfile->Password;
  CheckPort(messages, profile.Port);
  // 0 stands for the executor's default; below it no request could wait,
  // above the transport's limit none could be sent.
  if (profile.Timeout < 0 || profile.Timeout > HttpTransport::MaxTimeoutSeconds)
    Add(messages, MessageTexts::TimeoutRangeText());
  if (IsEmptyText(profile.UserName)) Add(messages, MessageTexts::UserRequiredText());
  if (IsEmptyText(profile.Password)) Add(messages, MessageTexts::PasswordRequiredText());
  if (messages.empty()) ConvertSecret(profile.Password, isEdit, storedProfile ? &storedProfile->Password : nullptr);
  return messages;
}

}  // namespace QuarnLib

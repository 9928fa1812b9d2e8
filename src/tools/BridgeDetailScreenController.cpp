/*
 * Builds the form for one bridge profile and decides whether its input may be saved. The
 * constructor lays out the fields, SetItem blanks the password before the base form takes the
 * profile, and Validate hands the edited profile to the validator and shows what it reports.
 * Register makes the type creatable by name with its owner screen.
 */
#include "tools/BridgeDetailScreenController.h"

#include "model/store/BridgeProfile.h"
#include "model/validation/BridgeProfileValidator.h"
#include "model/validation/MessageTexts.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "shell/nodes/ActionCode.h"
#include "shell/theme/AlertHelper.h"
#include "shell/screens/BaseScreenController.h"

namespace QuarnLib {

namespace {

// A text that is absent becomes an empty label or placeholder.
std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }

}  // namespace

BridgeDetailScreenController::BridgeDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : DetailScreenController(owner) {
  using K = DetailItemKind;
  using M = MessageTexts;
  TitleText = Text(M::SettingsTitle());
  const std::string password = Text(M::PasswordText());
  // The second argument is the field's key. Apart from Password, these are the same keys the
  // bridge list uses for its columns, so a renamed key has to change in both places. Headers carry
  // no key.
  Items = {
      std::make_shared<DetailItem>(K::Header, "", ""),
      std::make_shared<DetailItem>(K::Text, "Host", Text(M::HostTitle()), Text(M::HostPlaceholder())),
      std::make_shared<DetailItem>(K::Number, "Port", Text(M::PortTitle()), Text(M::PortPlaceholder())),
      std::make_shared<DetailItem>(K::Switch, "UseSsl", Text(M::TlsTitle())),
      std::make_shared<DetailItem>(K::Number, "Timeout", Text(M::TimeoutTitle()), Text(M::TimeoutPlaceholder())),
      std::make_shared<DetailItem>(K::Header, "", Text(M::LoginSectionTitle())),
      std::make_shared<DetailItem>(K::Text, "UserName", Text(M::UserTitle()), Text(M::UserPlaceholder())),
      std::make_shared<DetailItem>(K::Secret, "Password", password, password),
  };
}

void BridgeDetailScreenController::Register(Platform::TypeRegistry& registry) {
  // The factory needs an owner that is a BaseScreenController, since the constructor takes nothing
  // else.
  registry.Register<BridgeDetailScreenController>(TypeName, DetailScreenController::TypeName)
      .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
        return std::make_shared<BridgeDetailScreenController>(Platform::CheckedCast<BaseScreenController>(owner));
      });
}

void BridgeDetailScreenController::SetItem(const std::shared_ptr<Platform::Object>& item) {
  auto profile = Platform::CheckedCast<BridgeProfile>(item);
  // This empties the password in the object that was passed in, not in a copy, so a caller that
  // still needs the stored password must hand over a copy.
  if (profile) profile->Password = std::string();
  DetailScreenController::SetItem(profile);
}

bool BridgeDetailScreenController::Validate(const std::shared_ptr<Platform::Object>& item) {
  auto profile = Platform::CheckedCast<BridgeProfile>(item);
  // Without a profile the save is refused and no message appears.
  if (!profile) return false;
  auto owner = Owner();
  // The validator is told whether this is an edit, because an empty password then means that the
  // stored one stays. When the owner is gone, the profile is checked as a new one.
  const bool isEdit = owner && owner->ActionCode == ActionCode::Edit;
  const auto messages = BridgeProfileValidator::Validate(*profile, isEdit);
  // An empty message list is the only outcome that accepts the profile.
  if (messages.empty()) return true;
  AlertHelper::ShowMessages(messages, false);
  return false;
}

}  // namespace QuarnLib

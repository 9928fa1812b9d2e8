/*
 * Builds a connection form from its kind's table and guards its save. The constructor turns each
 * form row into an item, and SetItem empties the secrets before the base class gets the profile.
 * Validate passes the profile to the kind's validator and blocks the save while it returns
 * messages.
 */
#include "databases/connections/SavedConnectionDetailScreenController.h"

#include "databases/connections/SavedConnectionKind.h"
#include "model/store/ConnectionProfile.h"
#include "platform/Errors.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/KindTable.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/forms/DetailItem.h"
#include "shell/theme/AlertHelper.h"

namespace QuarnLib {

namespace {

std::string Text(ConnectionTextOf text) { return text ? text().value_or("") : std::string(); }

}  // namespace

SavedConnectionDetailScreenController::SavedConnectionDetailScreenController(
    const std::shared_ptr<BaseScreenController>& owner, const SavedConnectionKind& kind)
    : DetailScreenController(owner), kind_(kind) {
  // The caption stands in only when the kind has no title function; a function that yields nothing
  // gives an empty title.
  TitleText = kind.FormTitle ? Text(kind.FormTitle) : std::string(kind.Info.Caption);
  for (const auto& row : kind.FormRows)
    Items.push_back(std::make_shared<DetailItem>(row.Kind, row.Key ? row.Key : "", Text(row.Title), Text(row.Hint)));
}

// The secrets are emptied in the very object passed in, so it must be a copy of the listed row. A
// null profile reaches the base as null.
void SavedConnectionDetailScreenController::SetItem(const std::shared_ptr<Platform::Object>& item) {
  auto profile = Platform::CheckedCast<ConnectionProfile>(item);
  if (profile) {
    profile->Password = std::string();
    // A masked database row holds a second secret, never shown either.
    for (const auto& row : kind_.FormRows)
      if (row.Kind == DetailItemKind::Secret && row.Key == std::string_view(ConnectionKeys::Database))
        profile->Database = std::string();
  }
  DetailScreenController::SetItem(profile);
}

bool SavedConnectionDetailScreenController::Validate(const std::shared_ptr<Platform::Object>& item) {
  auto profile = Platform::CheckedCast<ConnectionProfile>(item);
  if (!profile) return false;
  auto owner = Owner();
  // The list is gone: nothing to save into.
  if (!owner) return false;
  // The validator is told, as an empty password keeps the stored one only on an edit.
  const bool isEdit = owner && owner->ActionCode == ActionCode::Edit;
  const auto messages = kind_.Validate(*profile, isEdit);
  if (messages.empty()) return true;
  AlertHelper::ShowMessages(messages, false);
  return false;
}

}  // namespace QuarnLib

/*
 * Shows the alerts for stored rows and passwords that cannot be read, and opens the profile's form
 * when a password has to be typed again.
 */
#include "shell/lists/ConnectionListBase.h"

#include <nlohmann/json.hpp>

#include "model/validation/MessageTexts.h"
#include "platform/CompositeFormat.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"

namespace QuarnLib {

void ConnectionListBase::TellUnreadable(const std::vector<std::string>& unreadable) {
  if (unreadable == toldUnreadable_) return;
  // Remembered even when empty, so a load with nothing left out resets the memory and a later
  // recurrence is told again.
  toldUnreadable_ = unreadable;
  if (unreadable.empty()) return;
  const std::vector<Platform::Value> values{Platform::Value(static_cast<int64_t>(unreadable.size())),
                                            Platform::Value(unreadable.front())};
  AlertHelper::ShowMessage(Platform::FormatComposite(MessageTexts::UnreadableRowsFormat().value_or(""), values), true);
}

void ConnectionListBase::AskForPassword(const std::shared_ptr<Platform::Object>& copy) {
  auto screen = std::dynamic_pointer_cast<GridScreenController>(Screen());
  if (!screen) return;
  // Set before the form is shown, so that it opens as an edit.
  screen->ActionCode = ActionCode::Edit;
  screen->ShowDetail(copy, false);
  AlertHelper::ShowMessage(MessageTexts::PasswordUnreadableText().value_or(""), false);
}

}  // namespace QuarnLib

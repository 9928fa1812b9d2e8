/*
 * Lists the stored bridge profiles and logs into the one the user opens. Load fills the rows from
 * the local store, and the base class saves and deletes through the store functions given to the
 * constructor. Running or opening a row leads through OpenItem to Connect, which prepares the
 * shared request executor and sends the login. The answer arrives later in OnLoginCompleted, which
 * keeps the token and only then opens the child node.
 */
#include "tools/BridgeListModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include <quarn/BuildSettings.h>

#include "model/protocol/BridgeCommand.h"
#include "model/store/BridgeProfile.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "model/protocol/RequestExecutor.h"
#include "model/validation/TextCompare.h"
#include "records/TileItem.h"
#include "platform/Errors.h"
#include "shell/nodes/ActionCode.h"
#include "shell/theme/AlertHelper.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/grid/BoolColumnFormatter.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/TextTable.h"
#include "toolkit/TextHelpers.h"
#include "toolkit/Utf8Text.h"
#include "tools/TableDataExtensions.h"
#include "tools/TokenAnswer.h"
#include "tools/settings/RootMenu.h"

namespace QuarnLib {

namespace {

// These keys tie a column to its formatter and match the field keys of the detail form.
constexpr const char* HostKey = "Host";
constexpr const char* PortKey = "Port";
constexpr const char* TimeoutKey = "Timeout";
constexpr const char* UserKey = "UserName";
constexpr const char* TlsKey = "UseSsl";

std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }

}  // namespace

// The base class calls the first function on Add, the second on Edit and the third after a
// confirmed delete.
BridgeListModel::BridgeListModel()
    : StoredRecordListModel(
          {&LocalStore::InsertBridgeProfile, &LocalStore::UpdateBridgeProfile, &LocalStore::DeleteBridgeProfile}) {}

// Titles, keys and widths are matched by position, so a new or moved column must change in all
// three methods.
std::vector<std::string> BridgeListModel::ColumnTitles() {
  return {Text(MessageTexts::HostTitle()), Text(MessageTexts::PortTitle()), Text(MessageTexts::TimeoutTitle()),
          Text(MessageTexts::UserTitle()), Text(MessageTexts::TlsTitle())};
}

std::vector<std::string> BridgeListModel::ColumnKeys() { return {HostKey, PortKey, TimeoutKey, UserKey, TlsKey}; }

std::vector<int32_t> BridgeListModel::ColumnWidths() {
  // With no rows the longest text would be 0 and the text columns would shrink to width 1, so
  // fixed widths are used.
  if (Count() == 0) return {25, 6, 5, 25, 5};
  // Host and user columns follow their longest text in code points plus one: a longest host of 14
  // gives 15.
  return {Longest(&BridgeProfile::Host) + 1, 6, 5, Longest(&BridgeProfile::UserName) + 1, 5};
}

ColumnFormatterMap BridgeListModel::ColumnFormatters() {
  ColumnFormatterMap formatters = ConnectionListBase::ColumnFormatters();
  // The base formatters stay; only the TLS column's entry is set here.
  formatters[TlsKey] = BoolColumnFormatter();
  return formatters;
}

void BridgeListModel::Load(const std::shared_ptr<ChildParameter>&) {
  std::vector<ObjectPtr> rows;
  std::vector<std::string> unreadable;
  for (auto& profile : LocalStore::GetBridgeProfiles(&unreadable)) rows.push_back(profile);
  // The rows are in place before the user is told about unreadable profiles.
  SetRows(std::move(rows));
  TellUnreadable(unreadable);
}

bool BridgeListModel::Match(const ObjectPtr& item, const std::string& filter) {
  return TextContains(item, &BridgeProfile::Host, filter);
}

void BridgeListModel::OnAdd() {
  auto profile = std::make_shared<BridgeProfile>();
  profile->Port = BridgeProfile::NewProfilePort;
  profile->Timeout = BridgeProfile::NewProfileTimeout;
  // Nothing is stored yet: the new profile reaches the store through SaveItem when the form is
  // saved. Without a screen, nothing happens.
  if (auto screen = TableDataExtensions::GridScreen(*this)) screen->ShowDetail(profile, false);
}

void BridgeListModel::OnCode13() {
  // A passed check also proves that the screen exists and the index lies within the rows, which
  // the next line relies on.
  if (!TableDataExtensions::CheckSelection(*this)) return;
  OpenItem(GetItem(Screen()->SelectedIndex));
}

void BridgeListModel::OnCode30(const ObjectPtr& sender) {
  if (auto screen = Screen()) RootMenu::Create(screen)->ShowPopupMenuAt(sender);
}

std::shared_ptr<TileItem> BridgeListModel::GetTileItem(int index) {
  return TileOf(index, &BridgeProfile::Host, BridgeRowNode);
}

void BridgeListModel::OpenItem(const ObjectPtr& item) {
  auto profile = std::dynamic_pointer_cast<BridgeProfile>(item);
  if (!profile) return;
  // A true result means the password is being asked for instead, so no login is sent.
  if (!AskForUnreadablePassword(*profile)) Connect(*profile);
}

std::string BridgeListModel::LoginPassword(const std::optional<std::string>& stored) {
  const std::string value = stored.value_or("");
  if (!QuarnBuild::BridgePasswordAsMd5) return value;
  // The digest is taken over the text decoded from Base64, not over the stored value itself.
  return Toolkit::TextHelpers::Md5Hex(Toolkit::TextHelpers::FromBase64Text(value));
}

void BridgeListModel::Connect(const BridgeProfile& profile) {
  // Only 0 counts as no timeout and becomes 30; a profile with 15 keeps 15. The setting belongs to
  // the executor, not to this list, so it also holds for later requests.
  RequestExecutor::TimeoutSeconds = profile.Timeout == 0 ? DefaultTimeoutSeconds : profile.Timeout;
  std::vector<Platform::Value> parameters = {Text(profile.UserName), LoginPassword(profile.Password)};
  auto command = BridgeCommand::CreateInvokeCommand(std::string(BridgeProtocol::BridgeSessionType),
                                                    std::string(BridgeProtocol::LoginMethod), std::move(parameters),
                                                    false);
  // The answer may come after the list is gone. A weak pointer lets the callback do nothing then,
  // and does not keep the list alive.
  std::weak_ptr<BridgeListModel> weak = std::static_pointer_cast<BridgeListModel>(shared_from_this());
  command->SetCallbacks(Screen(), [weak](const ExecutionResult& result) {
    if (auto self = weak.lock()) self->OnLoginCompleted(result);
  });
  // The endpoints must be set before Execute, or the login would go out with those of an earlier
  // profile.
  RequestExecutor::ConfigureEndpoints(profile);
  RequestExecutor::Execute(command);
}

void BridgeListModel::OnLoginCompleted(const ExecutionResult& result) {
  auto token = TokenAnswer::TokenOf(result);
  // Without a token the executor's LoginToken stays as it was and no child node opens.
  if (!token) return;
  // The token is stored before the child node opens, so requests made from there can already use
  // it.
  RequestExecutor::LoginToken = std::move(*token);
  OpenBridge();
}

void BridgeListModel::OpenBridge() {
  if (auto screen = Screen()) screen->OpenChildNode(false);
}

std::string BridgeListModel::DeleteNoun() const { return TextTable::DeleteProfileNoun(); }

std::string BridgeListModel::DeleteName(const BridgeProfile& profile) const {
  // The port is part of the name because two profiles may share a host, as in "db:12345" and
  // "db:12346".
  return profile.Host.value_or("") + ":" + std::to_string(profile.Port);
}

}  // namespace QuarnLib

// The list of the saved bridge profiles: add, edit (a copy, in the form),
// delete after a question, search by host, and log into the bridge of a
// chosen row. A successful login sets the executor's login token, endpoints
// and timeout, and opens the root's child node (the kind chooser).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/store/BridgeProfile.h"
#include "shell/lists/ConnectionListBase.h"
#include "tools/StoredRecordListModel.h"

namespace QuarnLib {

struct ExecutionResult;

class BridgeListModel : public StoredRecordListModel<BridgeProfile, ConnectionListBase> {
 public:
  static constexpr const char* TypeName = "BridgeListModel";
  // The image name given to a bridge row.
  static constexpr const char* BridgeRowNode = "bridge";
  // The timeout of a profile that gives none.
  static constexpr int32_t DefaultTimeoutSeconds = 30;

  BridgeListModel();

  std::vector<std::string> ColumnTitles() override;
  std::vector<std::string> ColumnKeys() override;
  std::vector<int32_t> ColumnWidths() override;
  ColumnFormatterMap ColumnFormatters() override;
  // Every stored profile, in store order.
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // The host contains the search text, ignoring case; nothing else counts.
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  // A new profile (port 12345, timeout 15) in the form.
  void OnAdd() override;
  // Run: logs into the selected row's bridge.
  void OnCode13() override;
  // The menu: the list actions and the settings.
  void OnCode30(const ObjectPtr& sender) override;
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  // Opening a row logs into its bridge; when its stored password cannot be
  // read, the row's form opens and asks for it instead.
  void OpenItem(const ObjectPtr& item) override;

 protected:
  std::string DeleteNoun() const override;
  // host:port, as profiles are told apart.
  std::string DeleteName(const BridgeProfile& profile) const override;

  // Logs into the profile's bridge: the timeout and the endpoints are set at
  // once, the login token when the answer is in (OnLoginCompleted).
  void Connect(const BridgeProfile& profile);
  void OnLoginCompleted(const ExecutionResult& result);
  // The screen opens the child node of the selected row.
  void OpenBridge();

  // The password as the login sends it: the stored value as it is, or its
  // digest when the build's bridge expects that.
  static std::string LoginPassword(const std::optional<std::string>& stored);
};

}  // namespace QuarnLib

// The grid of one kind's saved connections: loads the kind's profiles from
// the local store, describes the kind's columns, searches by name or host
// (some kinds also by database),
// adds and edits through the kind's connection form (edits work on a copy),
// deletes after a question, and connects: the kind's connect command goes to
// the bridge, and a successful answer's token becomes the connection token
// before the connection's database tree opens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/store/ConnectionProfile.h"
#include "shell/lists/ConnectionListBase.h"
#include "tools/StoredRecordListModel.h"

namespace QuarnLib {

class FileNode;
class GridScreenController;
struct ExecutionResult;
struct SavedConnectionKind;

class SavedConnectionListModel : public StoredRecordListModel<ConnectionProfile, ConnectionListBase> {
 public:
  explicit SavedConnectionListModel(const SavedConnectionKind& kind);

  std::vector<std::string> ColumnTitles() override;
  std::vector<std::string> ColumnKeys() override;
  // Measured columns: the longest text over every loaded profile (filtered
  // or not) plus one; the fixed widths without rows.
  std::vector<int32_t> ColumnWidths() override;
  ColumnFormatterMap ColumnFormatters() override;
  // The kind's stored profiles.
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // The name, or else the host (or the database where the kind says so),
  // contains the text ignoring case; the user name never counts, and an
  // absent text matches nothing.
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  // A new profile of the kind, with its defaults, in the form. A file kind
  // clears the connection token and has the database file picked first.
  void OnAdd() override;
  // A file kind's picked database file: the picker closes and the form
  // opens on a new profile named after the file, its full path as host.
  void OnFilePicked(const FileNode& file);
  // Run: connects the selected profile.
  void OnCode13() override;
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  // Opening a row connects it; when its stored password cannot be read, the
  // row's form opens and asks for it instead.
  void OpenItem(const ObjectPtr& item) override;

 protected:
  std::string DeleteNoun() const override;
  std::string DeleteName(const ConnectionProfile& profile) const override { return profile.Name.value_or(""); }

 public:

  // Sends the kind's connect command for the profile; a command that cannot
  // be built (no bridge login yet) is shown as the failure it is.
  void Connect(const ConnectionProfile& profile);
  // Keeps the answer's token as the connection token and opens the selected
  // row's tree; a failed answer or a protocol fault changes nothing, and a
  // failure while opening is shown, not thrown.
  void OnConnected(const ExecutionResult& result);

  const SavedConnectionKind& Kind() const { return kind_; }

 private:
  // A new profile of the kind, with the kind's defaults.
  std::shared_ptr<ConnectionProfile> NewProfile() const;
  // The remote file browser in pick mode, with the kind's filter and title;
  // a picked file reaches OnFilePicked.
  void PickFile(GridScreenController& screen);

  const SavedConnectionKind& kind_;
};

}  // namespace QuarnLib

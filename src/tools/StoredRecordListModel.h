// The handlers every list of records kept in the local store shares (the
// saved connections, the bridge profiles, a table's charts): the form's
// Save inserts the record (Add) or updates it (Edit), Delete asks first and
// then removes the selected record, Refresh reads the store again, Search
// puts the keyboard in the search bar, and a tile is titled by one
// text of its record. The list says only which record type it holds and
// where the store keeps it.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "model/validation/TextCompare.h"
#include "platform/Object.h"
#include "records/TileItem.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/screens/GridScreenController.h"
#include "toolkit/Utf8Text.h"
#include "tools/TableDataExtensions.h"

namespace QuarnLib {

// Where the store keeps one record type.
template <class Record>
struct RecordStore {
  void (*Insert)(Record&);
  void (*Update)(const Record&);
  void (*Delete)(const Record&);
};

template <class Record, class Base = BaseListModel>
class StoredRecordListModel : public Base {
 public:
  using TextField = std::optional<std::string> Record::*;

  explicit StoredRecordListModel(RecordStore<Record> store) : store_(store) {}

  // Inserts (Add) or updates (Edit) the record; any other code stores
  // nothing. True, so the form closes and the list reloads.
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) override {
    auto record = Platform::CheckedCast<Record>(item);
    auto screen = this->Screen();
    const int32_t code = screen ? screen->ActionCode : ActionCode::None;
    if (code == ActionCode::Add) store_.Insert(*record);
    if (code == ActionCode::Edit) store_.Update(*record);
    return true;
  }
  // Deletes the selected record (the question came before); false, and
  // nothing deleted, without a selection.
  bool DeleteItem() override {
    auto screen = this->Screen();
    if (!screen) return false;
    auto record = RecordAt(screen->SelectedIndex);
    if (!record) return false;
    store_.Delete(*record);
    return true;
  }
  // "Delete the connection Shop?": the question names the record.
  std::string DeleteQuestion(int index) override {
    auto record = RecordAt(index);
    return record ? this->DeleteQuestionNaming(DeleteNoun(), DeleteName(*record)) : Base::DeleteQuestion(index);
  }
  // Delete: asks first.
  void OnCode3() override {
    if (this->CanDelete()) TableDataExtensions::ConfirmDeleteRow(*this);
  }
  // Refresh: the stored records are read again.
  void OnCode4() override {
    if (auto screen = TableDataExtensions::GridScreen(*this)) screen->ReloadData();
  }
  // Search: the keyboard goes to the search bar.
  void OnCode19() override { TableDataExtensions::FocusSearch(*this); }

 protected:
  // What the delete question calls the record type, and the record.
  virtual std::string DeleteNoun() const = 0;
  virtual std::string DeleteName(const Record& record) const = 0;
  // The record of a row; null for no row (no selection, or past the rows).
  std::shared_ptr<Record> RecordAt(int index) {
    if (index < 0 || index >= this->Count()) return nullptr;
    return std::dynamic_pointer_cast<Record>(this->GetItem(index));
  }
  // The row's tile: titled by the record's text, with the row image.
  std::shared_ptr<TileItem> TileOf(int index, TextField title, std::string image) {
    auto record = RecordAt(index);
    if (!record) return nullptr;
    return std::make_shared<TileItem>((*record).*title, std::move(image), record);
  }
  // The record's text contains the search text, ignoring case; an absent
  // text matches nothing.
  static bool TextContains(const ObjectPtr& item, TextField text, const std::string& filter) {
    auto record = std::dynamic_pointer_cast<Record>(item);
    return record && ((*record).*text) && ContainsIgnoringCase(*((*record).*text), filter);
  }
  // The code points of the longest text over the rows listed.
  int Longest(TextField text) {
    int longest = 0;
    for (int i = 0; i < this->Count(); ++i)
      if (auto record = RecordAt(i); record && (*record).*text)
        longest = std::max(longest, static_cast<int>(Toolkit::Utf8Text::CodePoints(*((*record).*text))));
    return longest;
  }

 private:
  RecordStore<Record> store_;
};

}  // namespace QuarnLib
